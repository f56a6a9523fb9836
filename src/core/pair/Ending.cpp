/*
 * Runs the ending, from the stars' mirrored crossing to their rest on the tower and the fade to
 * the credits. EndStateManager first updates the axis target and star B's climb, then does the
 * work of the current endState, which moves from PRE through MIRRORCROSS, STRAIGHTUP and LIGHTENED
 * to END. The heights stored by beginMirrorCross shape both the curve of the mirror axis and the
 * narrowing of the band, so the later steps rely on it having run.
 */
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/FrontEnd.h"

namespace lirrow {
namespace {

constexpr float lerpToMirrorPosRate = 1;
constexpr float crossPlayerAttractionAc = 10, crossPlayerAttractionDe = 5;
constexpr float distMaxEndModStart = 3;
constexpr float endUpSpeedMaxMod_MAX = 1.5f, endUpSpeedMaxModBoostAc = 0.5f;
constexpr float endingStartSlowRange = 30;
constexpr float creepSpeed = 1;  ///< carries star B over whatever its braking has left of the way
constexpr float END_ZOOM_TIME = 12, endLightRangeSpeedAc = 5;

void pullSideways(Object& star, float x, float rate) { star.setX(lerp(star.x(), x, rate * Time::delta())); }

}  // namespace

Object& CharacterManager::EndStraightUpPoint() {
    if (!_endStraightUpPoint) _endStraightUpPoint = getObject("EndToFadeMark");
    return *_endStraightUpPoint;
}

Object& CharacterManager::TopPointTr() {
    if (!_topPointTr) _topPointTr = getObject("EndTowerTop");
    return *_topPointTr;
}

void CharacterManager::EndStateManager() {
    // Set before the switch because beginMirrorCross derives the curve from it.
    mirrorAxisXTarget = TopPointTr().x();
    EndUpSpeedManager();
    switch (endState) {
        case EndState::PRE: beginMirrorCross(); break;
        case EndState::MIRRORCROSS:
            twoPlayerMod ? EndingP2Control() : MirrorCross();
            MirrorAxis();
            EndSpeedAndDiffModManager();
            if (bTr->z() > EndStraightUpPoint().z()) endState = EndState::STRAIGHTUP;
            EndFadeAndEnergyTransmission();
            break;
        case EndState::STRAIGHTUP: climbTower(); break;
        case EndState::LIGHTENED:
            shineOnTower();
            awaitCredits();
            break;
        case EndState::END: shineOnTower(); break;
    }
}

/// Star B climbs faster than ever before, and then brakes evenly to rest on the tower's top.
void CharacterManager::EndUpSpeedManager() {
    if (!endingSlowingDown && TopPointTr().z() - zPosMid > endingStartSlowRange) {
        endUpSpeedMaxMod = std::min(endUpSpeedMaxMod + endUpSpeedMaxModBoostAc * Time::delta(), endUpSpeedMaxMod_MAX);
        return;
    }
    // Taken once: the braking curve needs the speed it began with, although upSpeed[b] changes.
    if (!std::exchange(endingSlowingDown, true)) endingSlowingDownUpSpeedOrigin = upSpeed[b];
    const float origin = endingSlowingDownUpSpeedOrigin;
    // The braking uses up 30 units: from a speed of 15 it is 225 / 60 = 3.75 per second, so rest
    // comes after 4 seconds.
    const float braked = origin - endingSlowingDownTimer * (origin * origin) / (2 * endingStartSlowRange);
    upSpeed[b] = upSpeed[b] > 0 && braked > 0 ? braked : creepSpeed;
    endingSlowingDownTimer += Time::delta();
}

void CharacterManager::beginMirrorCross() {
    mirrorOldSp = xSpeed[b];
    mirrorAxisX = (aTr->x() + bTr->x()) / 2;
    zEndStart = zPosMid;
    zEndTop = EndStraightUpPoint().z();
    const float height = zEndTop - zEndStart, axisXDiffStart = mirrorAxisX - mirrorAxisXTarget;
    // Makes the parabola start at the present axis: a height of 100 and an offset of 20 give
    // 0.002, and half-way up the offset is 5. A height of zero would divide by zero, so it gets a
    // factor of 0.
    axisModA = height != 0 ? axisXDiffStart / (height * height) : 0;
    endState = EndState::MIRRORCROSS;
}

void CharacterManager::MirrorCross() {
    // Comes before NPCMirror, which takes over star A's new speed.
    if (!InputLeft() && !InputRight()) PlayerCrossAuto();
    NPCMirror();
}

void CharacterManager::PlayerCrossAuto() const {
    // The weaker pull while the stars part lets star A swing out farther than an equal pull would.
    const float pull = xDiff * xSpeedDif > 0 ? crossPlayerAttractionDe : crossPlayerAttractionAc;
    if (xDiff > 0) xSpeed[a] -= pull * Time::delta();
    if (xDiff < 0) xSpeed[a] += pull * Time::delta();
}

void CharacterManager::NPCMirror() {
    if (mirrorSwitchTimer.t > 0) {
        const float oldShare = mirrorSwitchTimer.t / mirrorSwitchTimer.duration;
        // Half-way through the switch, an old speed of 4 and star A at 6 give 2 - 3 = -1.
        xSpeed[b] = oldShare * mirrorOldSp - (1 - oldShare) * xSpeed[a];
        mirrorSwitchTimer.t -= Time::delta();
    } else {
        xSpeed[b] = -xSpeed[a];
    }
    // Opposite speeds alone would keep an existing offset, so the place is drawn in too: with the
    // axis at 10 and star A at 14, toward 6.
    pullSideways(*bTr, 2 * mirrorAxisX - aTr->x(), lerpToMirrorPosRate);
}

/// Star B is free within a band round the axis, which narrows to nothing.
void CharacterManager::EndingP2Control() {
    constexpr float pullRate = 2;
    const float halfWidth = xDistMax * distMaxEndMod * 0.5f;
    const float left = mirrorAxisX - halfWidth, right = mirrorAxisX + halfWidth;
    // Past an edge the key for going farther out no longer counts, and the star is drawn back
    // instead.
    bTr->x() > left ? P2GoLeftControl() : pullSideways(*bTr, left, pullRate);
    bTr->x() < right ? P2GoRightControl() : pullSideways(*bTr, right, pullRate);
    NPCBoundarySpeedLerp(left, right);
}

/// A parabola from where the ending began onto the tower.
void CharacterManager::MirrorAxis() {
    // Held at zero, as the square would otherwise carry the axis away again above zEndTop.
    const float heightLeft = std::max(zEndTop - zPosMid, 0.f);
    mirrorAxisX = mirrorAxisXTarget + axisModA * (heightLeft * heightLeft);
}

void CharacterManager::EndSpeedAndDiffModManager() {
    const bool onTheWay = zPosMid < zEndTop && zEndStart < zEndTop;
    // Half-way up it is 1.5, and endAcMod about 1.22. The second test keeps the divisor above
    // zero.
    distMaxEndMod = onTheWay ? distMaxEndModStart * (zEndTop - zPosMid) / (zEndTop - zEndStart) : 0;
    endAcMod = std::sqrt(distMaxEndMod);
}

void CharacterManager::climbTower() {
    MirrorAxis();
    EndingP2Control();
    EndSpeedAndDiffModManager();
    // Looks one frame ahead, so that star B does not shoot past the top.
    if (bTr->z() < TopPointTr().z() - upSpeed[b] * Time::delta()) return;
    endState = EndState::LIGHTENED;
    drawToTowerTop();
    CameraManager::TiltX(10, 0.2f);
}

void CharacterManager::drawToTowerTop() {
    for (const int i : {a, b})
        charTr[i]->setPosition(lerp(charTr[i]->position(), TopPointTr().position(), Time::delta()));
}

void CharacterManager::shineOnTower() {
    EndLightingRangeExpand();
    drawToTowerTop();
    // Has to follow EndUpSpeedManager, which would otherwise leave star B with its creep speed.
    upSpeed = {};
}

void CharacterManager::EndLightingRangeExpand() {
    endLightenedRange += endLightRangeSpeed * Time::delta();
    endLightRangeSpeed += endLightRangeSpeedAc * Time::delta();
}

void CharacterManager::awaitCredits() {
    Approach(endZoomTimer, END_ZOOM_TIME, 1);
    endZoomProcessRatio = endZoomTimer / END_ZOOM_TIME;
    // Relies on Approach landing exactly on END_ZOOM_TIME, which makes the quotient exactly 1.
    if (endZoomProcessRatio != 1) return;
    if (endBackToTitleTimer.t > 0) {
        endBackToTitleTimer.t -= Time::delta();
        return;
    }
    // Leaving LIGHTENED keeps the credits from being started again in the next frame.
    endState = EndState::END;
    CreditsOpening::showThank = true;
    GameController::SetTimeScaleBase(1, 1);
    start(EndingToCredit());
}

Routine CharacterManager::EndingToCredit() {
    FadeEffect::FadeOut(2, 0);
    co_await seconds(2);
    LoadLevelTransition::LoadLevel(LevelIndex::CREDITS);
}

}  // namespace lirrow
