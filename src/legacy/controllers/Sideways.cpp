// How the earlier controllers move the stars sideways.

#include "core/Utility.h"
#include "legacy/controllers/EarlierController.h"

namespace lirrow {
namespace {

constexpr float endSpeedModSet = 0.3f, endSpeedModLerpRate = 1;
constexpr float minSpeedDif = 2;
constexpr float bAcMod = 120, bDeMod = 240;
constexpr float windAcMod = 3, windAcMax = 10;
constexpr float danceDelay = 1, danceAcMod = 0.5f, danceAcMax = 10;
constexpr float leashShare = 0.9f;  ///< of the tether's length

float within(float value, float limit) { return clamp(value, -limit, limit); }

}  // namespace

void EarlierController::easeEndSpeedMod() {
    const bool falling = isAt(Ending::FALL) || isAt(Ending::BLACKOUT);
    Utility::LerpApproach(endSpeedMod, falling ? endSpeedModSet : 1, endSpeedModLerpRate);
}

void EarlierController::press(float& speed, float side, float otherSide, float strength) {
    if (side == 0) return;
    isGoingRight = side > 0;
    speed += side * (side * otherSide > 0 ? tuning.aDe : tuning.aAc) * Time::delta() * strength;
}

/// Star A never settles on star B's speed.
void EarlierController::keepSpeedsApart() {
    if (std::abs(aSpeed - bSpeed) < minSpeedDif) aSpeed += (isGoingRight ? tuning.aAc : -tuning.aAc) * Time::delta();
}

/// Beyond the tether's length the room to move away turns negative, and star A is driven back.
void EarlierController::tetherAndMoveA(float rightwardSlack) {
    const float toward = tuning.aSpeedDifMax * endSpeedMod * currentSnowMod;
    const float away = toward * (1 - std::abs(xDiff) / distMax_h_actual);
    const float leftward = xDiff > 0 ? toward : away, rightward = xDiff > 0 ? away : toward;
    Utility::LimitValue(aSpeed, bSpeed - leftward, bSpeed + rightwardSlack + rightward);
    moveSideways(aTr, aSpeed);
}

/// By the inverse square of the gap. In the fall and the last rise it only grows in the direction that it had.
void EarlierController::pullB() {
    const float gain = xDiff * bSpeed > 0 ? bDeMod : bAcMod;
    if (isAt(Ending::NONE) || isAt(Ending::ONGROUND)) {
        const float sign = isAt(Ending::NONE) ? tuning.pull : attracted;
        // Side by side the pull is unbounded, and takes its cap.
        bAc = xDiff == 0 ? std::copysign(tuning.bAcMax, sign) : sign * gain / (xDiff * std::abs(xDiff));
    } else {
        bAc *= gain;
    }
    bAc = within(bAc, tuning.bAcMax);
    bSpeed += bAc * Time::delta();
}

/// Star A's wake carries star B along.
void EarlierController::dragB() {
    if (aSpeed != bSpeed) bSpeed += within((aSpeed - bSpeed) * windAcMod / (xDiff * xDiff), windAcMax) * Time::delta();
}

/// Star B follows star A's move away, and echoes it for a moment after.
void EarlierController::danceB() {
    float danceAc = (aSpeed - bSpeed) * std::abs(xDiff) * danceAcMod;
    if ((aSpeed - bSpeed) * xDiff > 0) {
        danceDelayTimer = danceDelay;
    } else if (danceDelayTimer > 0) {
        danceDelayTimer -= Time::delta();
        danceAc = -danceAc;
    } else {
        return;
    }
    bSpeed += within(danceAc, danceAcMax) * Time::delta();
}

void EarlierController::leashB() {
    const float toward = bSpeedMax * currentSnowMod;
    const float away = toward * (1 - std::abs(xDiff) / (leashShare * distMax_h_actual));
    Utility::LimitValue(bSpeed, xDiff > 0 ? -away : -toward, xDiff > 0 ? toward : away);
}

void EarlierController::capB() { bSpeed = within(bSpeed, bSpeedMax); }

}  // namespace lirrow
