/*
 * Plays the meteor chapter as a state machine in which Lv6Stage goes from PRE through ENTER, FALL
 * and REVIVE to DEATH. LV6StageManager does one step per call, while the coroutines started along
 * the way run on across frames and write the same speeds, scales and stage. Star B's height opens
 * the chapter and ends the revival, counted hits lead to the fall, and LV6Falling itself moves on
 * to REVIVE. DeathDisolve finally sets gameStage to END.
 */
#include "core/Utility.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/flow/GameController.h"
#include "core/pair/CharacterManager.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {
namespace {

constexpr float minBlurAmount = 0.8f, maxBlurAmount = 1.2f;
constexpr float blurOverHits = 0.4f;  ///< the blur that the counted hits add, all told
constexpr float bRaiseAc = 20, bRaiseDe = 30, B_RAISE_SPEED_MAX = 20;
constexpr float blazingScale = 5, burntOutScale = 2.3f;
constexpr float END_FADE_MOD_MAX_BEFORE_EXPLOSION = 1.3f, burnUp = 0.3f;
constexpr float burnOutRate = 5;  ///< per real second

}  // namespace

void CharacterManager::LV6StageManager() {
    switch (Lv6Stage) {
        case LV6STAGE::PRE:
            if (bTr->z() > AsteroidMarkTr->z()) Lv6Stage = LV6STAGE::ENTER;
            break;
        case LV6STAGE::ENTER: countAsteroidHits(); break;
        case LV6STAGE::FALL:
            // FALL is visited on many frames, and the exchange lets only the first one start the
            // coroutine. The coroutines only change the raise speeds; the moves below apply them.
            if (!std::exchange(lv6FallCorountineStarted, true)) start(LV6Falling());
            aTr->move(zAxis * (aRaiseSpeed * Time::delta()));
            bTr->move(zAxis * (bRaiseSpeed * Time::delta()));
            break;
        case LV6STAGE::REVIVE: revive(); break;
        case LV6STAGE::DEATH: EndFadeAndEnergyTransmission(); break;
    }
}

/// Every hit blurs the world more. After enough of them, one on star B brings it down.
void CharacterManager::countAsteroidHits() {
    // A hit lasts many frames, so asteroidHitCounted holds back the count until neither star is
    // hit.
    const bool struck = isHit[a] || isHit[b];
    if (asteroidHitCount < asteroidHitCountMax()) {
        if (struck && !asteroidHitCounted) {
            const float hitsBefore = static_cast<float>(asteroidHitCount++);
            // Uses the count from before this hit: with a maximum of 4, the hits give 0.8, 0.9,
            // 1.0 and 1.1. The full 1.2 comes only once the count is complete.
            motionBlurAmount = minBlurAmount + blurOverHits * hitsBefore / static_cast<float>(asteroidHitCountMax());
        }
        asteroidHitCounted = struck;
    } else if (struck) {
        motionBlurAmount = maxBlurAmount;
        // Something is struck here, so star A being unhurt means that it was star B.
        if (!isHit[a]) Lv6Stage = LV6STAGE::FALL;
    }
}

/// Star A gives of its light four times before star B wakes.
Routine CharacterManager::LV6Falling() {
    struct Gift {
        float after;
        bool raises;
    };
    // Each wait starts after the one before, so the gifts come 2.5, 5.5, 7.5 and 8.5 seconds into
    // the fall. The third sends energy without a raise.
    static constexpr Gift gifts[] = {{2.5f, true}, {3, true}, {2, false}, {1, true}};

    GameController::SetTimeScaleBase(0.7f, 0.5f);
    for (const Gift gift : gifts) {
        co_await seconds(gift.after);
        EmitEnergyFlow::Emit(*aTr, *bTr, 135, 15, 1, 1);
        if (gift.raises) start(BTrRaise());
    }
    co_await seconds(9.2f);
    GameController::SetTimeScaleBase(1, 0.5f);
    // No co_await stands between this and the start height, so no other step can see REVIVE with
    // an old reviveStartZpos.
    Lv6Stage = LV6STAGE::REVIVE;
    reviveStartZpos = aTr->z();
}

Routine CharacterManager::BTrRaise() {
    while (bRaiseSpeed < B_RAISE_SPEED_MAX) {
        bRaiseSpeed += bRaiseAc * Time::delta();
        // Star A is carried along at least as fast as star B, and keeps its speed if star B starts
        // again from less.
        aRaiseSpeed = std::max(aRaiseSpeed, bRaiseSpeed);
        co_await nextFrame();
    }
    while (bRaiseSpeed > 0 || aRaiseSpeed > 0) {
        // Brakes star B to a stop first and star A only afterwards, so star A glides on longer.
        Approach(bRaiseSpeed > 0 ? bRaiseSpeed : aRaiseSpeed, 0, bRaiseDe);
        co_await nextFrame();
    }
}

void CharacterManager::revive() {
    EndFadeAndEnergyTransmission();
    becomeBigDelay -= Time::delta();
    // Growth takes two steps: star B must still be hit when the delay is over, and must then
    // recover. The frame time serves as the lerp weight, so growth slows near the full size: from
    // scale 1, a frame of 0.02 s gives 1.08.
    if (becomeBigDelay <= 0 && isHit[b]) becomeBig = true;
    if (becomeBig && !isHit[b]) aTr->setLocalScale(lerp(aTr->localScale(), Vec3::all(blazingScale), Time::delta()));
    lv6ReviveSpeedMaxMod = 3;

    if (bTr->z() <= deathMarkTr->z() || deathDisolveStarted) return;
    GameController::SetTimeScaleBase(0.3f, 0.5f);
    start(DeathDisolve());
    deathDisolveStarted = true;
    Lv6Stage = LV6STAGE::DEATH;
    parts[a].sparkPar->emitting = false;
}

Routine CharacterManager::DeathDisolve() {
    while (deathBrightnessMod > 0) {
        // Real time keeps the slow motion set just before from stretching this: a value of 1 is
        // gone in 0.2 real seconds.
        deathBrightnessMod -= burnOutRate * Time::realDelta();
        co_await nextFrame();
    }
    co_await seconds(5);
    GameController::SetTimeScaleBase(0.5f, 0.1f);
    co_await seconds(10);
    gameStage = STAGE::END;
    while (aTr->localScale().x > burntOutScale) {
        aTr->setLocalScale(aTr->localScale() - Vec3::all(Time::delta()));
        co_await nextFrame();
    }
    // The last step of the loop can land a little under the final scale, so it is set exactly
    // here. A star that was smaller to begin with skips the loop and gets this scale at once.
    aTr->setLocalScale(burntOutScale);
}

/// Star A pours itself into star B, and burns ever brighter until the death mark.
void CharacterManager::EndFadeAndEnergyTransmission() {
    if (Lv6Stage != LV6STAGE::DEATH) streamEnergy();

    const bool reviving = Lv6Stage == LV6STAGE::REVIVE;
    const float deathZ = deathMarkTr->z();
    if (Lv6Stage == LV6STAGE::DEATH || (reviving && zPosMid >= deathZ && zPosMid > reviveStartZpos)) {
        endBurningBrightnessMod = lerp(endBurningBrightnessMod, 0, burnOutRate * Time::realDelta());
    } else if (reviving && zPosMid > reviveStartZpos) {
        // With the start at 100, the mark at 300 and the middle at 200, half of 0.3 is added,
        // giving 1.15. The divisor is positive: the branch above takes every middle at or past the
        // mark, so here the start lies below the middle and the middle below the mark.
        const float burnt = burnUp * (zPosMid - reviveStartZpos) / (deathZ - reviveStartZpos);
        endBurningBrightnessMod = std::min(1 + burnt, END_FADE_MOD_MAX_BEFORE_EXPLOSION);
    } else {
        endBurningBrightnessMod = 1;
    }
}

void CharacterManager::streamEnergy() {
    if (fadeEnergyFlowTimer.t > 0) {
        fadeEnergyFlowTimer.t -= Time::delta();
        return;
    }
    // The fourth root keeps the flow strong while the core dims: a brightness of 0.0625 still
    // gives 0.5. Negative brightness is raised to 0 first, since its root would not be a number.
    EmitEnergyFlow::Emit(*aTr, *bTr, 0, 1, 3, std::pow(std::max(aCoreBrightness, 0.f), 0.25f));
    fadeEnergyFlowTimer.refill();
}

}  // namespace lirrow
