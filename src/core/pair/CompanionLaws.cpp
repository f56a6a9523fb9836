/*
 * Moves star B sideways by laws that add up. NPCHorizontalReact picks the laws for the stage; they
 * read the gap and the speed difference between the stars, nearby lights or the snow wind, and for
 * the most part change xSpeed[b] through push. Order matters where a law reads the speed that
 * earlier ones left, as NPCNotGoingFar does. Signs carry direction: xDiff is positive when star A
 * lies to the right. Light positions are gathered on first use and then kept.
 */
#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "core/pool/SinWaveLadderGenerator.h"
#include "core/shared_state/Lights.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {
namespace {

/// Accelerates star B sideways for this frame.
void push(float acceleration, float cap = infinity) {
    CharacterManager::xSpeed[CharacterManager::b] += clamp(acceleration, -cap, cap) * Time::delta();
}

/// A force that grows as a distance shrinks. At no distance it is boundless, unless it has no strength.
float over(float strength, float distance) {
    // Without this test, no strength at no distance would give 0 / 0, a NaN that would stay in the
    // speed.
    if (strength == 0) return 0;
    // The infinity relies on the cap that callers give to push. Otherwise the sign of the distance
    // carries over into the result.
    return distance == 0 ? std::copysign(infinity, strength) : strength / distance;
}

/// Keeps the first of the nearest places that it is offered.
struct Nearest {
    void offer(Vec3 place) {
        const float gap = distance(from, place);
        if (gap >= best) return;
        best = gap;
        found = place;
    }

    // Stays the first member, so that Nearest{place} sets it and leaves the others at their
    // defaults.
    Vec3 from;
    std::optional<Vec3> found;
    float best = infinity;
};

std::vector<Vec3> speedingLightSlots() {
    std::vector<Vec3> slots;
    for (const auto line : findAll<SpeedingLightGenerator>()) {
        // Positions are copied, so slots that move later are not followed.
        for (const auto& slot : line->posHolders) slots.push_back(slot.position);
    }
    return slots;
}

}  // namespace

void CharacterManager::NPCHorizontalReact() {
    // clang-format off
    switch (gameStage) {
        case STAGE::PRE:
            GoingToCenterTree();
            break;
        case STAGE::ATTEMPT:
            Dance(); Repulsion(); Wind(); NPCFriction(); NPCNotGoingFar();
            break;
        case STAGE::I:
            // Low over the lake and without lift, star B heads for the tree; the other laws pause,
            // and so does RunAway's cooldown.
            if (bTr->z() < lakeHeight && !Elevating()) return GoingToCenterTree();
            RunAway(); Dance(); Repulsion(); Wind(); NPCNotGoingFar();
            break;
        case STAGE::II:
            Dance(); Wind(); NPCNotGoingFar();
            if (IsCloseEnoughToFly()) DarkAreaSeekingLight();
            break;
        case STAGE::III:
        case STAGE::IV:
            Repulsion(); Wind(); Dance(); NPCNotGoingFar();
            if (gameStage == STAGE::IV) SpeedingSeekingLight();
            break;
        case STAGE::V:
            if (bTr->z() < snowStartMark->z()) Repulsion();
            Wind(); Dance(); NPCNotGoingFar(); HideBehindWhenBlow();
            break;
        case STAGE::VI:
            attractAfterHit(); Wind(); Dance(); NPCNotGoingFar();
            break;
        case STAGE::END:
            break;
    }
    // clang-format on
}

/// Star B follows star A as it leaves, and for a second more comes to meet it as it returns.
void CharacterManager::Dance() {
    constexpr float danceAcMod = 0.5f, danceAcMax = 10;
    // Has the sign of xSpeedDif, which points toward star A as it leaves and away from it as it
    // returns, hence the negation below. With a modifier of 1, a difference of 4 at distance 6
    // gives 12, which the cap cuts to 10.
    const float danceAc = xSpeedDif * xDist * danceAcMod * xSpeedDeltaMod[b];
    if (xSpeedDif * xDiff > 0) {
        danceDelayTimer.refill();
        push(danceAc, danceAcMax);
    } else if (danceDelayTimer.t > 0) {
        danceDelayTimer.t -= Time::delta();
        push(-danceAc, danceAcMax);
    }
}

void CharacterManager::Repulsion() const {
    constexpr float repulsionAcMod = 120, repulsionDeMod = 240, repulsionMax = 20;
    const bool nearing = xDiff * xSpeed[b] > 0;
    // The product is the square of the gap with its sign kept, so the push points away from star
    // A. With a modifier of 1, a gap of 4 gives 7.5, or 15 while star B is nearing; at a gap of 2
    // the cap holds.
    push(over(-(nearing ? repulsionDeMod : repulsionAcMod) * xSpeedDeltaMod[b], xDiff * xDist), repulsionMax);
}

/// Star A drags star B along as it brushes past.
void CharacterManager::Wind() const {
    constexpr float windAcMod = 3, windAcMax = 10;
    // The square drops the side that star A is on, so the direction comes from xSpeedDif alone:
    // with a modifier of 1, a difference of 8 at gap 2 gives 6.
    push(over(xSpeedDif * windAcMod * xSpeedDeltaMod[b], xDiff * xDiff), windAcMax);
}

void CharacterManager::Attraction() const {
    constexpr float attractionAcModLow = 60, attractionAcModHigh = 100, attractionMax = 20;
    const bool parting = xDiff * xSpeedDif > 0;
    // Falls with the gap itself, not its square: with a modifier of 1 it is 6 at distance 10, or
    // 10 while the stars part.
    push(over((parting ? attractionAcModHigh : attractionAcModLow) * xSpeedDeltaMod[b], xDiff), attractionMax);
}

/// Once struck, star B clings to star A for a while.
void CharacterManager::attractAfterHit() {
    // The flag latches the hit, so the pull can outlast isHit[b]. If isHit[b] still holds when the
    // time runs out, the next frame starts it afresh.
    if (!levelVIhasBeenHit && isHit[b]) {
        levelVIhasBeenHit = true;
        hitAttractionRecoverTime.refill();
    }
    if (!levelVIhasBeenHit) return;
    Attraction();
    if (hitAttractionRecoverTime.t <= 0) {
        levelVIhasBeenHit = false;
    } else {
        hitAttractionRecoverTime.t -= Time::delta();
    }
}

void CharacterManager::NPCFriction() {
    constexpr float npcFriction = 1;
    xSpeed[b] *= 1 - npcFriction * Time::delta();
}

void CharacterManager::NPCNotGoingFar() const {
    // The speed allowed away from star A halves at 0.45 of xDistMax and is gone at 0.9. Beyond
    // that the cap is negative, and star B is pushed until it moves toward star A.
    const float awayCap = bSpeedMax * (1 - xDist / (0.9f * xDistMax)) * bSpeedMaxMod;
    const float towardA = xDiff > 0 ? 1 : -1;
    if (towardA * xSpeed[b] < -awayCap) push(towardA * AIAc);
}

/// Cornered near an edge of the lake, star B slips past star A toward the middle.
void CharacterManager::RunAway() {
    constexpr float fearRange = 0.5f, runAwayDistX = 15, runAwayDistZ = 10;
    constexpr float RUN_LEFT_BOUNDARY = 100, RUN_RIGHT_BOUNDARY = -85, RUN_AWAY_HEIGHT_MAX = 400;
    const bool startled = xDist < fearRange && zDist < 5 && std::abs(xSpeedDif) > 5;
    const bool able = runAwayColdDown.t <= 0 && !isFaint && bTr->z() < RUN_AWAY_HEIGHT_MAX;
    const bool runsRight = xDiff > 0 && bTr->x() < RUN_RIGHT_BOUNDARY;
    const bool runsLeft = xDiff < 0 && bTr->x() > RUN_LEFT_BOUNDARY;
    if (startled && able && (runsRight || runsLeft)) {
        const Vec3 dash{runsRight ? runAwayDistX : -runAwayDistX, 0, runAwayDistZ};
        // Takes effect in the next frame, when AIStateManager sees TOINTENT. From x = -90 with
        // star A on the right, the goal is x = -75.
        SetIntendedTarget(bTr->position() + dash, 0.5f, 10, 1);
        runAwayColdDown.refill();
    }
    runAwayColdDown.t -= Time::delta();
}

/// Star B leans toward the next light or, once the pair has fainted, the last one.
void CharacterManager::DarkAreaSeekingLight() {
    constexpr float DARK_SEEKING_AC_MAX = 20, darkSeekingAcMod = 0.5f, DARK_SEEKING_DIST_MIN = 30;
    if (!darkAreaLights) {
        darkAreaLights.emplace();
        for (const auto node : findAllTagged("DarkAreaLight")) {
            darkAreaLights->push_back({node->position(), node->find<LightNode>()});
        }
    }
    Nearest light{bTr->position()};
    for (const auto& [position, script] : *darkAreaLights) {
        const bool onTheWay = isFaint ? position.z < bTr->z() : position.z > bTr->z();
        if (onTheWay && script && script->myState != LightNode::STATE::NONE) light.offer(position);
    }
    if (!light.found) return;
    const float offset = light.found->x - bTr->x();
    // Small offsets are left alone; at 36 the push is 18, and from 40 on the cap of 20 holds.
    if (std::abs(offset) > DARK_SEEKING_DIST_MIN) push(darkSeekingAcMod * offset, DARK_SEEKING_AC_MAX);
}

void CharacterManager::SpeedingSeekingLight() {
    constexpr float speedingAttractionMod = 1000, speedingMaxAcHorizontal = 50;
    if (!SpeedingLightsPos) SpeedingLightsPos = speedingLightSlots();
    if (SpeedingLightsPos->empty()) return;
    Nearest light{bTr->position()};
    for (const Vec3 position : *SpeedingLightsPos) {
        if (position.z > bTr->z()) light.offer(position);
    }
    // With no light ahead, the first slot in the list serves as the goal.
    const float offset = light.found.value_or(SpeedingLightsPos->front()).x - bTr->x();
    // The pull grows as the offset shrinks: 20 at 50 units, and the full 50 from 20 units inward.
    if (offset != 0) push(speedingAttractionMod / offset, speedingMaxAcHorizontal);
}

void CharacterManager::HideBehindWhenBlow() const {
    constexpr float hideBeindTargetOffSet = 3, hideAc = 5;
    if (SnowWind::blowState != SnowWind::BLOW_STATE::PRE && SnowWind::blowState != SnowWind::BLOW_STATE::BLOW) return;
    const float upwind = SnowWind::BlowingRightward() ? -1 : 1;
    // With wind to the right, star A at 0 and star B at 10, the product is 10, so star B is pushed
    // left to stay close in star A's lee. On the windward side it gets no push.
    if (upwind * xDiff > hideBeindTargetOffSet) push(upwind * hideAc);
}

/// On the lake star B lures star A to the centre tree, but never leaves it far behind.
void CharacterManager::GoingToCenterTree() const {
    constexpr float PRE_B_SPEED_MAX = 10, PRE_B_AC = 20, PRE_B_APPROACH_DIST = 35;
    constexpr float treeLeft = 0, treeRight = 30;
    const auto fetchA = [](float side) {
        if (side * xSpeed[b] < PRE_B_SPEED_MAX) push(side * PRE_B_AC);
    };
    if (bTr->x() > treeRight) {
        // With star B at 50 and star A at 70, it goes on to the tree; with star A at 90 the gap is
        // 40, and star B turns back toward it.
        xDiff < PRE_B_APPROACH_DIST ? push(-PRE_B_AC) : fetchA(1);
    } else if (bTr->x() < treeLeft) {
        xDiff > -PRE_B_APPROACH_DIST ? push(PRE_B_AC) : fetchA(-1);
    } else {
        xDist <= PRE_B_APPROACH_DIST ? Approach(xSpeed[b], 0, PRE_B_AC) : fetchA(xDiff > 0 ? 1 : -1);
    }
}

}  // namespace lirrow
