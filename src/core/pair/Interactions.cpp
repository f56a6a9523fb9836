/*
 * Works off what events leave on the two stars: hits, speed boosts, halo size, slow motion and the
 * draw of star B's wake. Request methods such as HitStart and BoostInitailize only set a flag or
 * store a speed, and InteractionManager acts on them when it next runs. Hits are settled before
 * the managers that move the stars. Boost, wake and knock-back speeds are kept apart from upSpeed
 * and are applied as moves of their own, each scaled by the frame time.
 */
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/flow/SlowModManager.h"
#include "core/pair/CharacterManager.h"
#include "core/pair/TrailList.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

constexpr float HALO_SCALE_ORIGIN = 2, HALO_SCALE_MIN = 0.3f;
constexpr float hitUpSpeedMax = -5, hitSpeedModMin = 0.3f, hitSpeedModLerp = 5;
constexpr float savingMentorDelay = 1;
constexpr float slowModSet = 0.3f;
constexpr CharacterManager::PerStar<float> boostAc{50, 50}, boostDe{20, 30}, boostSpeedMax{40, 25};
constexpr float speedingHorizontalModSet = 2.5f, speedingHorizontalModAc = 1;
constexpr float speedingTrailBoostSpMAX = 40;

// Guards the per-star arrays: the callers index them with i only after this returns true, and
// otherwise drop the request with a warning.
bool isStar(int i, std::string_view request) {
    if (i == CharacterManager::a || i == CharacterManager::b) return true;
    Log::warning(format("The index of {} must be either 0 or 1. Current index ={}", request, i));
    return false;
}

}  // namespace

void CharacterManager::HitStart(int i) {
    if (isStar(i, "HitStart") && gameStage != STAGE::END) hitInitiate[i] = true;
}

void CharacterManager::HitForceEnd(int i) {
    if (isStar(i, "HitForceEnd")) hitForceEnd[i] = true;
}

void CharacterManager::BoostInitailize(int i) {
    if (!isStar(i, "BoostInitailize")) return;
    CameraManager::ZoomOut(1);
    isBoosting[i] = true;
}

// The sign of the argument does not matter, and requests do not add up: with -10 stored, a call
// with 4 compares -10 and -4 and keeps -10.
void CharacterManager::PlayerSpeedReduce(float speed) {
    playerReviveHitSpeed = std::min(playerReviveHitSpeed, -std::abs(speed));
}

void CharacterManager::DampenABrightness() { reviveATrHit = true; }

void CharacterManager::InteractionManager() {
    FaintManager();
    HitManager();
    MySlowModManager();
    SpeedingLightBoostManager();
    SpeedingHorizontalModManager();
    TrailBoostInstance();
    PlayerReviveHitSpeedManager();
}

// The halo scale follows faintTime as 0.3 + 1.7 * t / duration, so half the time left gives 1.15.
// The time refills outside the myst or in light and drains otherwise. isInLight is cleared at the
// end, so whatever lights the star has to set it again before the next pass.
void CharacterManager::FaintManager() {
    if (!isInMyst || isInLight) {
        faintTime.t = faintTime.t < faintTime.duration ? faintTime.t + Time::delta() : faintTime.duration;
    } else {
        faintTime.t = faintTime.t > 0 ? faintTime.t - Time::delta() : 0;
    }
    const float haloScale = HALO_SCALE_MIN + (HALO_SCALE_ORIGIN - HALO_SCALE_MIN) * faintTime.t / faintTime.duration;
    for (const auto halo : haloTr) halo->setLocalScale(haloScale);
    isInLight = false;
    isFaint = faintTime.t <= 0;
}

void CharacterManager::HitManager() {
    HitInitiator();
    HitTerminator();
    HitAutoRecover();
    LoopSaveMentor();
    PlayerHitSpeedMod();
}

// The exchange clears a request even when it is refused, so a hit that comes while either star is
// still hit is lost, not queued. If both are requested in one frame, star A wins, because its
// HitSetUp has set isHit before star B is looked at.
void CharacterManager::HitInitiator() {
    for (const int i : {a, b}) {
        if (std::exchange(hitInitiate[i], false) && !isHit[a] && !isHit[b]) HitSetUp(i);
    }
}

void CharacterManager::HitSetUp(int id) {
    if (id == a) beginRescue();
    isHit[id] = true;
    parts[id].hitSparkPar->play();
    // A rise of 3 becomes -5, while a fall of -8 is kept. This comes before Detach, which stores
    // upSpeed[a] as the start of the later blend.
    upSpeed[id] = std::min(upSpeed[id], hitUpSpeedMax);
    Detach();
    hitTime[id].refill();
}

void CharacterManager::HitTerminator() {
    for (const int i : {a, b}) {
        if (std::exchange(hitForceEnd[i], false)) isHit[i] = false;
    }
}

// A hit ends by itself only when its time has run out, the stars are close enough and the meteor
// fall is not on. Until then isHit stays set, however long that takes. HitTerminator, in contrast,
// clears it without passEnergy.
void CharacterManager::HitAutoRecover() {
    for (const int i : {a, b}) {
        if (hitTime[i].t > 0) {
            hitTime[i].t -= Time::delta();
        } else if (isHit[i] && IsCloseEnoughToFly() && Lv6Stage != LV6STAGE::FALL) {
            isHit[i] = false;
            passEnergy(i == a ? b : a, i);
        }
    }
}

void CharacterManager::beginRescue() {
    // Position plus velocity is where star B would be after one second at its present speed, which
    // matches the delay and the speed handed over.
    SetIntendedTarget(bTr->position() + velocity(b), savingMentorDelay, velocity(b).length(), AIreachRangeDefualt);
    loopSaveTimer = Timer(savingMentorDelay);
}

// Aims at star A again whenever the timer has run out, the hit goes on and the target is something
// else. The timer runs down without a hit too, but beginRescue replaces it at the start of each
// hit on star A.
void CharacterManager::LoopSaveMentor() {
    if (isHit[a] && loopSaveTimer.t <= 0 && intendedTargetTr != aTr) {
        SaveMentor();
        loopSaveTimer.refill();
    }
    loopSaveTimer.t -= Time::delta();
}

void CharacterManager::SaveMentor() { SetIntendedTarget(*aTr, 1000, 35, upDist); }

void CharacterManager::PlayerHitSpeedMod() {
    Utility::LerpApproach(aHitSpeedMod, isHit[a] ? hitSpeedModMin : 1, hitSpeedModLerp);
    Utility::LerpApproach(bHitSpeedMod, isHit[b] ? hitSpeedModMin : 1, hitSpeedModLerp);
}

void CharacterManager::MySlowModManager() {
    if (Lv6Stage != LV6STAGE::FALL) return;
    SlowModManager::SetAcMod(slowModSet);
    SlowModManager::SetUpSpMod(slowModSet);
}

void CharacterManager::SpeedingLightBoostManager() {
    for (const int i : {a, b}) {
        BoostSpeed(i);
        charTr[i]->move(zAxis * (speedingBoostSp[i] * Time::delta()));
    }
}

// A boost ends at the top speed or when its timer runs out, whichever comes first. Star A gains 50
// a second and so needs 0.8 s to reach 40, then loses 20 a second over 2 s. The timer refills only
// outside a boost, so a new request during one does not lengthen it.
void CharacterManager::BoostSpeed(int i) {
    if (isBoosting[i]) {
        speedingBoostSp[i] += boostAc[i] * Time::delta();
        boostTimer[i].t -= Time::delta();
        isBoosting[i] = speedingBoostSp[i] < boostSpeedMax[i] && boostTimer[i].t > 0;
    } else {
        speedingBoostSp[i] -= boostDe[i] * Time::delta();
        boostTimer[i].refill();
    }
    Utility::LimitValue(speedingBoostSp[i], 0, boostSpeedMax[i]);
}

void CharacterManager::SpeedingHorizontalModManager() {
    Approach(speedingHorizontalMod, gameStage == STAGE::IV ? speedingHorizontalModSet : 1, speedingHorizontalModAc);
}

/// Star A is drawn along in star B's wake.
void CharacterManager::TrailBoostInstance() {
    // The order matters: the lifetime is set first so that new points get the current one, and
    // ageing comes before extending so that a new point does not lose a frame of life at once.
    TrailList& wake = TrailList::instances[b];
    wake.SetLifetime(currentTrailLife[b]);
    wake.age();
    wake.extendTo(bTr->position());

    speedingTrailBoostSp[a] += wake.GetAcceleration(aTr->position()) * Time::delta();
    // GetAcceleration is negative outside the wake, so this lower limit lets the extra speed fade
    // to nothing without pushing star A back.
    Utility::LimitValue(speedingTrailBoostSp[a], 0, speedingTrailBoostSpMAX);
    aTr->move(zAxis * (speedingTrailBoostSp[a] * Time::delta()));
}

void CharacterManager::PlayerReviveHitSpeedManager() {
    Approach(playerReviveHitSpeed, 0, upAc[a]);
    aTr->moveLocal(zAxis * (playerReviveHitSpeed * Time::delta()));
}

}  // namespace lirrow
