/*
 * Steers star B, the companion, frame by frame, mostly by changing xSpeed[b] and upSpeed[b].
 * AIStateManager is the hub: in REACT the star answers star A or the second player's keys, an
 * intention takes it through TOINTENT and INTENT to a place, and TOREACT brakes it back to normal
 * speeds. An intention may also arise within REACT, and is then taken up in the next frame.
 * NPCJump runs after whichever state was active, so the lake's surface holds in each of them.
 */
#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "engine/math/Random.h"

namespace lirrow {
namespace {

constexpr float AIRotateLerpMod = 80;
constexpr float speedingUpSpeedDifMax = 30, speedingbAcMod = 2, speedingZdistMin = 20, speedingZdistMax = 50;
constexpr float fromLv4SpeedDe = 5;
constexpr float bSavingMentorDivingSpMod = 1;
constexpr float jumpSpeedHigh = 10, rippleZ = -1.25f;

/// Returns whether the speed now lies in its band.
bool brake(float& speed, float min, float max) {
    // The answer is taken after the step, so a speed that enters the band in this frame already
    // counts. At 30 with a maximum of 20 and a delta of 0.02, it drops to 29.2 and the answer is
    // false.
    constexpr float AIDe = 40;
    if (speed > max) {
        speed -= AIDe * Time::delta();
    } else if (speed < min) {
        speed += AIDe * Time::delta();
    }
    return speed >= min && speed <= max;
}

}  // namespace

void CharacterManager::SetIntendedTarget(Object& targetTr, float maxtime, float speedMin, float stopRange) {
    if (twoPlayerMod) return;
    // Its place is read anew each frame by MoveToIntendedTarget, so star B can follow a moving
    // target.
    intendedTargetTr = targetTr;
    intend(maxtime, speedMin, stopRange);
}

void CharacterManager::SetIntendedTarget(Vec3 targetPos, float maxtime, float speedMin, float stopRange) {
    if (twoPlayerMod) return;
    intendedTargetPos = {targetPos.x, 0, targetPos.z};
    // Must be cleared, or MoveToIntendedTarget would overwrite the fixed place with that of an
    // earlier object.
    intendedTargetTr = nullptr;
    intend(maxtime, speedMin, stopRange);
}

void CharacterManager::intend(float maxtime, float speedMin, float stopRange) {
    AIState = AISTATE::TOINTENT;
    intentionTimer = Timer(maxtime);
    AIspeedMin = speedMin;
    AIreachRange = stopRange;
}

void CharacterManager::AIStateManager() {
    switch (AIState) {
        case AISTATE::REACT: NPCReact(); break;
        case AISTATE::TOINTENT:
            Detach();
            AIState = AISTATE::INTENT;
            MoveToIntendedTarget();
            break;
        case AISTATE::INTENT: pursueIntention(); break;
        case AISTATE::TOREACT: brakeToCaps(); break;
    }
    NPCJump();
}

void CharacterManager::pursueIntention() {
    MoveToIntendedTarget();
    // Widened by one frame's travel so that a fast star does not leap over its goal: at speed 50,
    // delta 0.02 and a range of 1, reach is 2.
    const float reach = AIreachRange + velocity(b).length() * Time::delta();
    if (Utility::Distance2D(bTr->position(), intendedTargetPos) < reach || intentionTimer.t <= 0) {
        AIState = AISTATE::TOREACT;
    }
    intentionTimer.t -= Time::delta();
}

void CharacterManager::MoveToIntendedTarget() {
    if (intendedTargetTr) intendedTargetPos = {intendedTargetTr->x(), 0, intendedTargetTr->z()};
    float speed = velocity(b).length();
    if (speed < AIspeedMin) speed += AIAc * Time::delta();

    const Vec3 way = intendedTargetPos - bTr->position();
    // The turn sharpens as the goal nears: at delta 0.02 the share is 0.1 at distance 16 and 0.8
    // at distance 2. Distance zero gets 1 to avoid the division.
    const float turn = way.length() > 0 ? AIRotateLerpMod * Time::delta() / way.length() : 1;
    const Rotation heading = lerp(Rotation::looking(velocity(b)), Rotation::looking(way.normalized()), turn);
    const Vec3 forward = (heading * zAxis).normalized();
    xSpeed[b] = speed * forward.x;
    upSpeed[b] = speed * forward.z;
}

void CharacterManager::brakeToCaps() {
    // Both brakes run before the test; joined directly by &&, the second would be skipped while
    // the first speed is still outside its band.
    const bool risingCalmly = brake(upSpeed[b], -bUpSpeedMax, bUpSpeedMax * bUpSpeedMaxMod);
    const bool driftingCalmly = brake(xSpeed[b], -bSpeedMax * bSpeedMaxMod, bSpeedMax * bSpeedMaxMod);
    if (risingCalmly && driftingCalmly) AIState = AISTATE::REACT;
}

void CharacterManager::NPCReact() {
    twoPlayerMod ? P2HortizontalControl() : NPCHorizontalReact();
    NPCBoundary();
    // Comes after the sideways pushes and the walls, so it bounds their sum.
    Utility::LimitValue(xSpeed[b], -bSpeedMax * bSpeedMaxMod, bSpeedMax * bSpeedMaxMod);
    NPCVerticalReact();
}

void CharacterManager::NPCBoundary() {
    switch (gameStage) {
        case STAGE::PRE:
        case STAGE::ATTEMPT: NPCBoundarySpeedLerp(BOUNDARY_LEFT_DEFAULT, BOUNDARY_RIGHT_DEFAULT); break;
        case STAGE::I:
        case STAGE::II: NPCBoundarySpeedLerp(Lv1BoundaryLeftTr->x(), Lv1BoundaryRightTr->x()); break;
        case STAGE::III: NPCBoundarySpeedLerp(Lv3BoundaryLeftTr->x(), Lv3BoundaryRightTr->x()); break;
        case STAGE::IV:
        case STAGE::V: NPCBoundarySpeedLerp(Lv5BoundaryLeftTr->x(), Lv5BoundaryRightTr->x()); break;
        default: break;
    }
}

/// The walls are springs.
void CharacterManager::NPCBoundarySpeedLerp(float left, float right) {
    // Three units past a wall, the speed changes by 3 per second, so star B may overshoot before
    // it turns back.
    const float x = bTr->x();
    if (x > right) {
        xSpeed[b] -= (x - right) * Time::delta();
    } else if (x < left) {
        xSpeed[b] += (left - x) * Time::delta();
    }
}

void CharacterManager::P2HortizontalControl() {
    if (gameStage == STAGE::PRE) {
        GoingToCenterTree();
        if (InputLeft2P() || InputRight2P()) gameStage = STAGE::ATTEMPT;
    } else if (gameStage != STAGE::END) {
        P2GoRightControl();
        P2GoLeftControl();
    }
}

void CharacterManager::P2GoRightControl() {
    // Against the current motion aDe applies instead of aAc, so turning round has its own rate.
    if (InputRight2P()) xSpeed[b] += (xSpeed[b] < 0 ? aDe : aAc) * xSpeedDeltaMod[b] * Time::delta();
}

void CharacterManager::P2GoLeftControl() {
    if (InputLeft2P()) xSpeed[b] -= (xSpeed[b] > 0 ? aDe : aAc) * xSpeedDeltaMod[b] * Time::delta();
}

void CharacterManager::NPCVerticalReact() {
    if (gameStage == STAGE::IV) return NPCSpeedingVertical();
    NPCElevated();
    // No cap applies while this flag is set, so leaveSpeedingRun can wear down the surplus speed
    // gradually.
    if (isFromLv4) {
        leaveSpeedingRun();
    } else if (gameStage != STAGE::PRE && !isHit[a]) {
        LimitValue(upSpeed[b], -bUpSpeedMax, bUpSpeedMax * bUpSpeedMaxMod, 5);
    }
}

/// Star B takes the lead, and is held to it by a band round star A's speed that narrows with their distance.
void CharacterManager::NPCSpeedingVertical() {
    constexpr float band = speedingUpSpeedDifMax;
    Approach(upSpeed[b], upSpeed[a] + band, speedingbAcMod * upAc[a]);
    // With star A 10 ahead, the floor is its speed minus 15; at 20 it equals that speed. With star
    // B 25 ahead, the ceiling is star A's speed plus 15; beyond 50 it lies below that speed, and
    // star B has to drop back.
    if (zDiff > 0) {
        Utility::LimitValue(upSpeed[b], upSpeed[a] - band * (1 - zDist / speedingZdistMin), upSpeed[a] + band);
    } else {
        Utility::LimitValue(upSpeed[b], upSpeed[a] - band, upSpeed[a] + band * (1 - zDist / speedingZdistMax));
    }
    isFromLv4 = true;
}

void CharacterManager::NPCElevated() {
    if (Elevating()) {
        upSpeed[b] += upAc[b] * Time::delta();
    } else if (isHit[a]) {
        // The closing speed shrinks with the gap: with star A 20 below and moving at -10, star B
        // aims for -30.
        Approach(upSpeed[b], upSpeed[a] + zDiff * bSavingMentorDivingSpMod, upAc[b]);
    } else {
        upSpeed[b] -= upAc[b] * Time::delta();
    }
}

/// In the cold star A gives out: star B slows down, and then turns back for it.
void CharacterManager::leaveSpeedingRun() {
    // The steps are spread over frames: the delay, the slowdown to the cap, then the rescue, once.
    // With two players the first two are skipped.
    if (!twoPlayerMod && fromLv4RisingDelay > 0) {
        fromLv4RisingDelay -= Time::delta();
    } else if (!twoPlayerMod && upSpeed[b] > bUpSpeedMax * bUpSpeedMaxMod) {
        upSpeed[b] -= fromLv4SpeedDe * Time::delta();
    } else {
        beginRescue();
        isHit[a] = true;
        Detach();
        isFromLv4 = false;
    }
}

void CharacterManager::NPCJump() {
    if (bTr->z() >= 0) return;
    bTr->setZ(0);
    upSpeed[b] = jumpSpeed;
    // While it waits, star B now and then leaps to be noticed.
    if (gameStage == STAGE::PRE && ++NPCJumpCount > NPCJumpHighIndex) {
        upSpeed[b] = jumpSpeedHigh;
        NPCJumpCount = 0;
        NPCJumpHighIndex = Random::play.whole(2, 4);
    }
    layRipple({bTr->x(), 0, rippleZ});
}

}  // namespace lirrow
