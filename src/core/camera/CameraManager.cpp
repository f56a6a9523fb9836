/*
 * Moves the camera over the stars, one step for each call of CameraUpdate. A step works out a
 * focus on the ground plane and a zoom ratio that sets the height, then eases each axis toward
 * them and adds tilt and shake. The static methods override focus or zoom for a time, through a
 * small state machine for each, and then hand back to the automatic values. Markers in the scene
 * bend the automatic focus. Since directions, focus and shake are static, they outlast the object,
 * and the start clears the states and the shake.
 */
#include "core/camera/CameraManager.h"

#include "core/Utility.h"
#include "core/camera/CameraMarkers.h"
#include "core/flow/GameController.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/SnowWind.h"
#include "engine/math/Random.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;

constexpr float yPosDefualt = 50;
// Serves twice: as the height of the fixed focus while star A is outside, and as the height below
// which the camera starts to follow it.
constexpr float stageToSoloheight = 15;
constexpr float tiltXlerRateDefualt = 0.5f;
constexpr float lookAhead = 0.6f, MAX_END_Z_OFFSET = 400, endZoomRatioMax = 30;

/// Star A's weight in the focus.
float wantedAtoBRatio() {
    if (Pair::twoPlayerMod) return 0.5f;
    switch (Pair::gameStage) {
        case Pair::STAGE::IV: return 0.8f;
        case Pair::STAGE::V: return 1;
        case Pair::STAGE::VI: return Pair::Lv6Stage < Pair::LV6STAGE::REVIVE ? 0.8f : 0.5f;
        case Pair::STAGE::END:
            return (Pair::InputLeft() || Pair::InputRight()) && Pair::instance().endPhantomDelay <= 0 ? 0.5f : 0.25f;
        default: return 0.5f;
    }
}

/// Where a star will be in a moment.
Vec3 ahead(const Object& star, int i) { return star.position() + Vec3{Pair::xSpeed[i], 0, Pair::upSpeed[i]} * 0.1f; }

// For one player with the stars 25 apart across and 20 in height, the ratio is 1 + 0.01 * (25 +
// 0.5 * 20 - 15) = 1.2, a camera height of 60. Up to 15 across, only the height gap counts, and
// the two formulas agree at 15.
float zoomToHold(const Object& starA, const Object& starB) {
    constexpr float zoomModToCharDistMod = 0.01f, minXdist = 15;
    constexpr float zDistInfluentialMod1P = 0.5f, zDistInfluentialMod2P = 1;
    const bool aFallsBehind = Pair::isFromLv4 && Pair::gameStage == Pair::STAGE::V;
    const float zWeight = Pair::twoPlayerMod ? zDistInfluentialMod2P : aFallsBehind ? 0 : zDistInfluentialMod1P;
    const float xDist = std::abs(starA.x() - starB.x()), zDist = std::abs(starA.z() - starB.z());
    if (xDist <= minXdist) return 1 + zoomModToCharDistMod * zWeight * zDist;
    return 1 + zoomModToCharDistMod * (xDist + zWeight * zDist - minXdist);
}

/// A gust leaves the camera behind, but less so on a narrow screen.
float lerpRateInGust() {
    const float base = Pair::twoPlayerMod ? 2.3f : 1.8f;
    return std::max(base, base + 2.8f * (1 - Utility::widthRatioComparedToIphone5()));
}

/// Returns whether it had already run out.
bool runDown(Countdown& timer) {
    // Tested before the subtraction, so the frame that crosses zero still counts as running and
    // the caller changes state one call later.
    if (timer.t <= 0) return true;
    timer.t -= Time::delta();
    return false;
}

template <class Marker>
void collect(std::vector<Ref<Object>>& objects, std::vector<Ref<Marker>>& markers) {
    findAllTagged(Marker::tag, objects);
    markers.clear();
    for (const auto object : objects) markers.push_back(object->template find<Marker>());
}

}  // namespace

void CameraManager::Zoom(float time, float ratio) {
    // A new direction replaces the running one and its time. TODIRECTED makes the next step reset
    // the y axis before the countdown begins.
    zoomRatio = ratio;
    zoomTimer = Timer(time);
    myZoomState = STATE::TODIRECTED;
}

void CameraManager::ReCentering(float time, Vec3 pos) {
    // Only x and z of the position matter; the height comes from the zoom.
    targetedFocus = pos;
    ReCenteringTimer = Timer(time);
    myCenteringState = STATE::TODIRECTED;
}

void CameraManager::TiltX(float angleX, float rate) {
    tiltAngleXTarget = angleX;
    tiltXlerpRate = rate;
}

void CameraManager::Shake(float time, float intensity) {
    // A shake of 2 over 4 seconds loses 0.5 a second and so ends on time. Refusing a time of 0
    // also keeps the division below valid.
    if (time <= 0 || intensity <= cameraShakeIntensity) return;
    cameraShakeReduceSpeed = intensity / time;
    cameraShakeIntensity = intensity;
}

bool CameraManager::IsZoomingOut() { return Pair::endState >= Pair::EndState::LIGHTENED; }

void CameraManager::onCreate() {
    object().get<Camera>().sortsAlongViewAxis = true;
    SetUpAttratorAndRepulsor();
}

void CameraManager::onStart() {
    Time::setScale(1);
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    for (const auto star : {aTr, bTr}) {
        if (!star) Log::warning("Camera Manger cannot find CharTr");
    }
    myCenteringState = myZoomState = STATE::NONE;
    TiltX(0, tiltXlerRateDefualt);
    cameraShakeReduceSpeed = cameraShakeIntensity = 0;
}

void CameraManager::onFrame() { SetUpAttratorAndRepulsor(); }

void CameraManager::onAfterFrame() {
    // The fallback when nobody has called SetUpCamera. The flag lets it act once, and without star
    // A it tries again next frame.
    if (!cameraSetUp && aTr) placeOver(stageToSoloheight);
}

void CameraManager::SetUpCamera() { placeOver(aTr->z() + zOffSet); }

void CameraManager::placeOver(float focusZ) {
    cameraSetUp = true;
    // The focus moves along with the camera; otherwise the next update would ease back toward the
    // old one.
    targetedFocus = {aTr->x(), 0, focusZ};
    object().setPosition({aTr->x(), setUpYPos, focusZ});
}

void CameraManager::SetUpAttratorAndRepulsor() {
    collect(attractorGOs, attractorScripts);
    collect(repulsorGOs, repulsorScripts);
}

void CameraManager::CameraUpdate() {
    const Vec3 targetPos{targetedFocus.x, yPosDefualt * zoomRatio, targetedFocus.z};
    // The stage comes first because both focus and zoom depend on it. The shake comes last, so its
    // angles reach the camera in the next frame's tilt.
    stepStage();
    stepCentering();
    stepZoom();
    tilt();
    moveToward(targetPos);
    shake();
}

void CameraManager::stepStage() {
    const bool met = Pair::gameStage != Pair::STAGE::PRE;
    if (myStage == STAGE::OUTSIDE) {
        if (met) enter(STAGE::TOGETHER);
        if (aTr->z() < stageToSoloheight) enter(STAGE::SOLO);
    } else if (myStage == STAGE::SOLO && (met || Pair::reachGround)) {
        // No branch leads out of TOGETHER, so a frame that ends in it settles the stage for good.
        enter(STAGE::TOGETHER);
    }
}

void CameraManager::enter(STAGE stage) {
    myStage = stage;
    resetAxes({x, y, z});
}

void CameraManager::stepCentering() {
    switch (myCenteringState) {
        case STATE::NONE: centerAutomatically(); break;
        case STATE::TODIRECTED:
            resetAxes({x, z});
            myCenteringState = STATE::DIRECTED;
            break;
        case STATE::DIRECTED:
            // While directed, nothing here writes targetedFocus, so the given position holds until
            // the timer has run out.
            if (runDown(ReCenteringTimer)) myCenteringState = STATE::TONONE;
            break;
        case STATE::TONONE:
            centerAutomatically();
            resetAxes({x, z});
            myCenteringState = STATE::NONE;
            break;
    }
}

void CameraManager::centerAutomatically() {
    zOffSet = lookAhead + (IsZoomingOut() ? MAX_END_Z_OFFSET * endCurveZ(Pair::endZoomProcessRatio) : 0);
    // Must be set before the attractors are asked, because they measure their distance from this
    // static focus and not from the bent one.
    defualtFocus = focusOnStars() + zAxis * zOffSet;
    const Vec3 attracted = defualtFocus + attractorOffset();
    Vec3 pushed;
    for (const auto repulsor : repulsorScripts) {
        // Each repulsor judges the same attracted point, so the order of the list makes no
        // difference and the pushes add up.
        if (repulsor) pushed += repulsor->RepulsingVector(attracted);
    }
    targetedFocus = attracted + pushed;
}

Vec3 CameraManager::focusOnStars() {
    constexpr float aTobRatioAc = 0.1f;
    if (myStage == STAGE::OUTSIDE) return {aTr->x(), 0, stageToSoloheight};
    if (myStage == STAGE::SOLO) {
        // Starts the weight at star A alone, so that the focus glides toward star B once they are
        // together instead of jumping.
        aTobRatio = 1;
        return aTr->position();
    }
    Utility::Approach(aTobRatio, aTobRatioSet, aTobRatioAc);
    aTobRatioSet = wantedAtoBRatio();
    // At a weight of 0.8, with star A resting at x = 0 and star B at x = 10, the focus lies at x =
    // 2.
    return aTobRatio * ahead(*aTr, Pair::a) + (1 - aTobRatio) * ahead(*bTr, Pair::b);
}

/// Attractors share the focus by their pulls.
Vec3 CameraManager::attractorOffset() const {
    float sumOfAttractingPower = 0;
    for (const auto attractor : attractorScripts) sumOfAttractingPower += attractor ? attractor->AttractingPower() : 0;
    if (sumOfAttractingPower < 0) Log::warning("sumOfAttractingPower < 0!");
    if (sumOfAttractingPower <= 0) return {};

    Vec3 offset;
    for (const auto attractor : attractorScripts) {
        const float pull = attractor ? attractor->AttractingPower() : 0;
        if (pull <= 0) continue;
        const Vec3 way = attractor->object().position() - defualtFocus;
        // A pull counts by itself times its share of the sum. Alone, a pull of 0.5 moves the focus
        // half the way; pulls of 1 and 0.5 together give about 0.67 and 0.17. The clamp keeps a
        // pull above 1 from carrying the focus past its attractor.
        offset += clamp01(pull * pull / sumOfAttractingPower) * Vec3{way.x, 0, way.z};
    }
    return offset;
}

void CameraManager::stepZoom() {
    switch (myZoomState) {
        case STATE::NONE: zoomAutomatically(); break;
        case STATE::TODIRECTED:
            resetAxes({y});
            myZoomState = STATE::DIRECTED;
            break;
        case STATE::DIRECTED:
            if (runDown(zoomTimer)) myZoomState = STATE::TONONE;
            break;
        case STATE::TONONE:  // lasts until the next direction
            resetAxes({y});
            zoomAutomatically();
            break;
    }
}

void CameraManager::zoomAutomatically() {
    zoomRatio = myStage == STAGE::TOGETHER ? zoomToHold(*aTr, *bTr) : 1;
    // The ending directs itself for a second at a time: when the timer has run out, TONONE comes
    // back here and takes a new ratio from the progress. A curve value of 0.5 gives a ratio of 16,
    // a height of 800.
    if (IsZoomingOut()) Zoom(1, 1 + endZoomRatioMax * endCurveY(Pair::endZoomProcessRatio));
}

void CameraManager::tilt() {
    Utility::LerpApproach(tiltAngleX, tiltAngleXTarget, tiltXlerpRate);
    // 90 degrees looks straight down, so the tilt and the shake are deviations from that.
    object().setEuler({90 + tiltAngleX + shakeTiltingAngleX, shakeTiltingAngleY, 0});
}

void CameraManager::moveToward(Vec3 targetPos) {
    const bool gust = SnowWind::blowState == SnowWind::BLOW_STATE::BLOW;
    Vec3 position = object().position();
    for (const int n : {x, y, z}) {
        // A gust slows only the ground axes; the height keeps its own rate.
        axes[n].ease(position[n], targetPos[n], gust && n != y ? lerpRateInGust() : lerpRate[n]);
        position[n] += axes[n].currentSp * Time::delta();
    }
    object().setPosition(position);
}

void CameraManager::shake() {
    constexpr float shakeRotationMod = 0.5f;
    // Cleared before the early return, so that a pause or the end of the shake leaves the camera
    // level at the next tilt.
    shakeTiltingAngleX = shakeTiltingAngleY = 0;
    if (cameraShakeIntensity <= 0 || cameraShakeReduceSpeed <= 0 || GameController::isPause) return;
    cameraShakeIntensity -= cameraShakeReduceSpeed * Time::realDelta();
    const auto swing = [](float frequency) {
        const float jitter = Random::play.between(0.5f, 1.5f);
        return std::sin(frequency * Time::realNow()) * cameraShakeIntensity * shakeRotationMod * jitter;
    };
    // The absolute value makes the camera nod to one side only. At an intensity of 2 it nods by at
    // most 2 * 0.5 * 1.5 = 1.5 degrees, and sways by at most 0.3.
    shakeTiltingAngleX = std::abs(swing(45));
    shakeTiltingAngleY = swing(30) * 0.2f;
}

void CameraManager::resetAxes(std::initializer_list<int> which) {
    for (const int n : which) {
        if (n < x || n > z) {
            Log::warning("Error!");
        } else {
            axes[n].reset(object().position()[n]);
        }
    }
}

void CameraManager::Axis::reset(float position) {
    oldSp = currentSp;
    oldPos = position;
    apporachTimer.refill();
}

/// The old speed gives way as the timer runs down, or as the gap shrinks against the way already gone.
void CameraManager::Axis::ease(float currentPos, float targetPos, float rate) {
    Utility::Approach(_actualLerpRate, rate, 1);
    Utility::Approach(apporachTimer.t, 0, 1);
    const float gap = targetPos - currentPos, gone = currentPos - oldPos;
    // With 1 of 2 seconds left, a gap of 3 and 12 already gone, the shares are 0.5 and 0.25, so a
    // quarter of the old speed remains. Where nothing is gone yet, the share is 0 and the division
    // is avoided.
    const float oldShare = gone == 0 ? 0 : std::min(apporachTimer.t / apporachTimer.duration, std::abs(gap / gone));
    // The cap of 1 / delta keeps a long frame from overshooting: at a rate of 5 and a frame of
    // 0.25 seconds, the factor becomes 4 and the step covers just the gap.
    currentSp = gap * std::min(_actualLerpRate, 1 / Time::delta()) * (1 - oldShare) + oldShare * oldSp;
}

}  // namespace lirrow
