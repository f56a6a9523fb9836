/*
 * Works out star A's sideways and upward speed from input, wind, chapter and its place relative to
 * star B. PlayerMove settles xSpeed[a] first, then upSpeed[a], and then lifts both stars toward
 * the checkpoint. Upward motion depends on playerVerticalState, which PlayerVerticalStateManager
 * chooses. Detach and ReAttach work as a pair: the first stores star A's own speed, the second
 * blends from it into star B's.
 */
#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/SnowWind.h"
#include "engine/input/Input.h"

namespace lirrow {
namespace {

constexpr float leftward = -1, rightward = 1;
constexpr float groundHeight = 5;

// Sideways
constexpr float aSpeedDifMin = 2;   ///< nearer than this to star B's speed, star A drifts on
constexpr float aSpeedDifMax = 30;  ///< the tether lets star A be this much faster than star B
constexpr float A_SPEED_PRE_MAX = 12, aSpeedMaxMeteor = 20;
constexpr float BOUNDARY_BUFFER = 20, mergeRange = 0.1f, meteorTetherLength = 350;
constexpr float withWindMod = 2, againstWindMod = 0.2f;

// Upward
constexpr float aRiseSpeedMax = 20, aSpeedingSpeed = 35;
constexpr float FLOAT_HEIGHT = 1, rippleZ = -2.3f;
constexpr float catchUpSpeedMod = 0.5f;
constexpr float checkPointUpAc = 5, checkPointUpSpeedMax = 20;

}  // namespace

void CharacterManager::PlayerMove() {
    PlayerHortizontalControl();
    PlayerVerticalAuto();
    CheckPointRise();
}

void CharacterManager::PlayerHortizontalControl() {
    // Steering is unlocked only near the ground with no finger on the screen, so a touch held
    // since before has to be lifted first.
    if (aTr->z() < groundHeight && Input::touches().empty()) reachGround = true;
    HorizontalInputToDelta();
    // Input has already been added, so the limits below act on the new speed. Where drift and
    // tether are both used, a tether comes last and can rein in what the drift adds.
    switch (gameStage) {
        case STAGE::PRE:
            Utility::LimitValue(xSpeed[a], -A_SPEED_PRE_MAX, A_SPEED_PRE_MAX);
            PlayerStagePreBoundary();
            break;
        case STAGE::VI:
            LimitValue(xSpeed[a], -aSpeedMaxMeteor, aSpeedMaxMeteor, 1.5f);
            PlayerXSpeedDifMax();
            PlayerXSpeedDifMin();
            PlayerStageVIBoundary();
            break;
        case STAGE::END: PlayerXSpeedDifMax(); break;
        default: PlayerXSpeedDifMin(); PlayerXSpeedDifMax();
    }
}

// With both sides held, left wins in still air and in a leftward wind. In a rightward wind left is
// tried first, and right takes over if steerAgainstWind refuses it.
void CharacterManager::HorizontalInputToDelta() {
    const bool left = InputLeft(), right = InputRight();
    if (!left && !right) return;
    isGoingRight = !left;

    if (SnowWind::blowState != SnowWind::BLOW_STATE::BLOW) {
        xSpeed[a] += steeringStep(left ? leftward : rightward);
    } else if (SnowWind::BlowingRightward()) {
        if (left && steerAgainstWind(leftward)) return;
        if (right) xSpeed[a] += steeringStep(rightward, withWindMod);
    } else if (left) {
        xSpeed[a] += steeringStep(leftward, withWindMod);
    } else {
        steerAgainstWind(rightward);
    }
}

float CharacterManager::steeringStep(float side, float windMod) const {
    // The sign of xDiff tells the side star A is on: at xDiff 4, steering left gives -4, so it
    // heads back to star B and uses aDe instead of aAc. Exactly level counts as heading away.
    const bool towardB = side * xDiff < 0;
    return side * windMod * (towardB ? aDe : aAc) * xSpeedDeltaMod[a] * Time::delta();
}

/// Against a gust star A can only struggle back to star B, or check its drift.
bool CharacterManager::steerAgainstWind(float side) {
    const bool towardB = side * xDiff < 0;
    // The threshold is just the size of one weak step away from star B. The step is thus allowed
    // only while the drift is larger than it, and can slow the drift but not reverse it.
    const bool drifting = -side * xSpeedDif > againstWindMod * aAc * xSpeedDeltaMod[a] * Time::delta();
    if (!towardB && !drifting) return false;
    xSpeed[a] += steeringStep(side, againstWindMod);
    return true;
}

void CharacterManager::PlayerStagePreBoundary() {
    // At 10 past the boundary the outward speed is capped at 15, and at 20 past it at 0. Farther
    // out the cap turns negative and forces star A back in.
    const auto outwardCap = [](float beyond) { return aSpeedDifMax * (1 - beyond / BOUNDARY_BUFFER); };
    const float x = aTr->x();
    if (x < BOUNDARY_LEFT_DEFAULT) {
        Utility::LimitValue(xSpeed[a], -outwardCap(BOUNDARY_LEFT_DEFAULT - x), aSpeedDifMax);
    } else if (x > BOUNDARY_RIGHT_DEFAULT) {
        Utility::LimitValue(xSpeed[a], -aSpeedDifMax, outwardCap(x - BOUNDARY_RIGHT_DEFAULT));
    }
}

// Keeps star A from hanging still beside star B: when close and nearly as fast, it speeds up in
// the direction last steered, even without input.
void CharacterManager::PlayerXSpeedDifMin() {
    if (!IsCloseEnoughToFly() || std::abs(xSpeedDif) >= aSpeedDifMin) return;
    xSpeed[a] += (isGoingRight ? aAc : -aAc) * Time::delta();
}

// mergeRange keeps the length, by which tether divides, above zero even when distMaxEndMod is 0.
void CharacterManager::PlayerXSpeedDifMax() { tether(xDistMax * distMaxEndMod + mergeRange); }

void CharacterManager::PlayerStageVIBoundary() { tether(meteorTetherLength); }

/// The speed at which star A may leave star B shrinks with their distance, and turns into a pull beyond the length.
void CharacterManager::tether(float length) {
    constexpr float lerpRate = 5;
    // At half the length star A may leave 15 faster than star B, at the full length 0, and at one
    // and a half lengths it must come back at 15. Toward star B the limit stays 30.
    const float away = aSpeedDifMax * (1 - xDist / length);
    if (xDiff > 0) {
        LimitValue(xSpeed[a], xSpeed[b] - aSpeedDifMax, xSpeed[b] + away, lerpRate);
    } else {
        LimitValue(xSpeed[a], xSpeed[b] - away, xSpeed[b] + aSpeedDifMax, lerpRate);
    }
}

// Speeds star A up toward star B, but only until it closes in at 20.
void CharacterManager::PlayerAI() {
    constexpr float chaseAc = 20, chaseSpeedMax = 20;
    if (!reachGround) return;
    if (xDiff > 0 && xSpeedDif > -chaseSpeedMax) xSpeed[a] -= chaseAc * Time::delta();
    if (xDiff < 0 && xSpeedDif < chaseSpeedMax) xSpeed[a] += chaseAc * Time::delta();
}

void CharacterManager::PlayerVerticalAuto() {
    PlayerJump();
    AUpSpeedManager();
    if (gameStage == STAGE::V && !enterLevelV) {
        Detach();
        enterLevelV = true;
    }
}

// Near the ground star A gets twice its usual acceleration upward, so one share is left when the
// FALL state takes its own step off. layWave allows one ripple per bounce, laid as the speed turns
// upward. Below zero, star A is put back on the ground and leaves with the full jump speed.
void CharacterManager::PlayerJump() {
    if (aTr->z() < FLOAT_HEIGHT && upSpeed[a] < jumpSpeed) {
        upSpeed[a] += 2 * upAc[a] * Time::delta();
        if (!layWave && upSpeed[a] > 0) {
            layRipple({aTr->x(), 0, rippleZ});
            layWave = true;
        }
    } else {
        layWave = false;
    }
    if (aTr->z() < 0) {
        aTr->setZ(0);
        upSpeed[a] = jumpSpeed;
    }
}

void CharacterManager::AUpSpeedManager() {
    // Repeated on every frame outside FOLLOWER, so that the first frame of following starts its
    // blend from the latest speed.
    if (playerVerticalState != PlayerVerticalState::FOLLOWER) Detach();
    const float step = upAc[a] * Time::delta();
    switch (playerVerticalState) {
        case PlayerVerticalState::FALL: upSpeed[a] = std::max(upSpeed[a] - step, -aFallSpeedMax); break;
        case PlayerVerticalState::RISE: upSpeed[a] = std::min(upSpeed[a] + step, aRiseSpeedMax); break;
        case PlayerVerticalState::FOLLOWER: ReAttach(); break;
        case PlayerVerticalState::SPEEDING: Approach(upSpeed[a], aSpeedingSpeed, upAc[a]); break;
    }
}

void CharacterManager::ReAttach() {
    // With the ratio at 0.25, an old speed of 8 and star B at 4, this gives 5. A zDiff that is 4
    // too large then takes off 2, leaving 3. The speed is built anew each time, so the correction
    // does not pile up.
    upSpeed[a] = abUpSpeedDifRatio * aUpSpeedOld + (1 - abUpSpeedDifRatio) * upSpeed[b];
    abUpSpeedDifRatio = abUpSpeedDifRatio > 0 ? abUpSpeedDifRatio - abUpSpeedDifRatioReducingRate * Time::delta() : 0;
    upSpeed[a] -= (zDiff - zDiffSet) * catchUpSpeedMod;
}

// The time is how long the blend lasts: 2 makes the ratio fall by 0.5 a second, from 1 to 0.
void CharacterManager::Detach(float time) {
    abUpSpeedDifRatioReducingRate = 1 / time;
    abUpSpeedDifRatio = 1;
    aUpSpeedOld = upSpeed[a];
}

void CharacterManager::PlayerVerticalStateManager() {
    using enum PlayerVerticalState;
    const bool grounded = bTr->z() < lakeHeight && !Elevating();
    // The order is the priority: stage IV speeds on even while star A is hit, and a hit comes
    // before following.
    if (gameStage == STAGE::IV) {
        playerVerticalState = SPEEDING;
    } else if (grounded || gameStage == STAGE::PRE || isHit[a] || (gameStage == STAGE::V && isFromLv4)) {
        playerVerticalState = FALL;
    } else if (gameStage == STAGE::ATTEMPT) {
        playerVerticalState = Elevating() || bTr->z() > aTr->z() ? RISE : FALL;
    } else {
        playerVerticalState = FOLLOWER;
    }
}

// While star B is below the checkpoint the lift grows by 5 a second, reaching 20 after 4 s, and
// above it fades at the same rate. Both stars get the same move, so their distance is unchanged.
void CharacterManager::CheckPointRise() {
    checkPointUpSpeed += (bTr->z() < checkPointZPos ? checkPointUpAc : -checkPointUpAc) * Time::delta();
    Utility::LimitValue(checkPointUpSpeed, 0, checkPointUpSpeedMax);
    for (const int i : {a, b}) charTr[i]->move(zAxis * (checkPointUpSpeed * Time::delta()));
}

}  // namespace lirrow
