// How the earlier controllers make the stars rise and sink.

#include "core/Utility.h"
#include "legacy/controllers/EarlierController.h"

namespace lirrow {
namespace {

constexpr float bUpAc = 15, jumpSpeed = 5;

}  // namespace

bool EarlierController::isBelowFloor() const { return bTr->z() < FloatingFloor::minZPos; }

void EarlierController::accelerateB(bool rising) { bUpSpeed += (rising ? bUpAc : -bUpAc) * Time::delta(); }

void EarlierController::capAndMoveB(float upwardShare) {
    Utility::LimitValue(bUpSpeed, -bUpSpeedMax, bUpSpeedMax * currentSnowMod * upwardShare);
    lift(bTr, bUpSpeed);
}

/// Star A seeks star B's height while they are close; the up and down keys push it about.
void EarlierController::climbA(bool close, bool mayRiseUnasked) {
    const bool below = aTr->z() < bTr->z();
    const float step = tuning.aUpAc * Time::delta();
    if (Input::held(Key::Up) && (close || below)) {
        aUpSpeed += zDiff <= 0 ? tuning.aUpKeyBoost * step : step;
    } else if (Input::held(Key::Down)) {
        aUpSpeed -= zDiff >= 0 ? tuning.aUpKeyBoost * step : step;
    } else {
        aUpSpeed += close && below && mayRiseUnasked ? step : -step;
    }
}

void EarlierController::tetherAndLiftA() {
    const float toward = tuning.aUpSpeedDifMax, away = toward * (1 - std::abs(zDiff) / tuning.distMax_v);
    const float downward = zDiff > 0 ? toward : away, upward = zDiff > 0 ? away : toward;
    Utility::LimitValue(aUpSpeed, bUpSpeed - downward, bUpSpeed + upward * currentSnowMod);
    lift(aTr, aUpSpeed);
}

/// A star below the ground hops off it.
void EarlierController::lift(Object& star, float& upSpeed) const {
    if (star.z() < 0) {
        star.setZ(0);
        upSpeed = jumpSpeed;
    }
    star.moveLocal(zAxis * (upSpeed * Time::delta()));
}

}  // namespace lirrow
