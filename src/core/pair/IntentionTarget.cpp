/*
 * Places in the level that send star B somewhere when it comes near. Both kinds test its position
 * each frame, hand a goal to CharacterManager::SetIntendedTarget and then retire, one by disabling
 * itself, the other by destroying its object.
 */
#include "core/pair/IntentionTarget.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"

namespace lirrow {

void IntentionTarget::onStart() {
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    if (!bTr) Log::warning("IntentionTarget bTr not found!");
}

void IntentionTarget::onFrame() {
    constexpr Range randomRange{-3, 3};
    if (!bTr || Utility::Distance2D(*bTr, object()) >= range || !conditionHolds()) return;
    const float forward = Random::play.in(randomRange);
    const float sideways = Random::play.in(randomRange);
    CharacterManager::SetIntendedTarget(object().position() + Vec3{sideways, 0, forward}, time,
                                        speed != 0 ? speed : CharacterManager::AIspeedMinDefualt,
                                        CharacterManager::AIreachRangeDefualt);
    // Makes the trigger fire once. It is also spent with two players, when SetIntendedTarget
    // returns at once.
    setEnabled(false);
}

bool IntentionTarget::conditionHolds() const {
    const bool below = bTr->z() < object().z();
    switch (myCondition) {
        case CONDITION::NONE: return true;
        case CONDITION::ONLY_GOING_UP: return below;
        // A target that is not above star B counts only while the stars are less than upDist apart
        // sideways.
        case CONDITION::DIVE_ONLY_WHEN_CLOSE: return below || std::abs(aTr->x() - bTr->x()) < CharacterManager::upDist;
    }
    return false;
}

void IntentionTarget::onDrawOutlines() { Outlines::circle(object().position(), range, {1, 0, 0, 0.5}); }

void ParamaidIntention::onStart() {
    bTr = Utility::GetBTr();
    if (!bTr) Log::warning("Paramaid Intention doesn't get bTr");
    startPoint = object().child("Start");
}

void ParamaidIntention::onFrame() {
    constexpr float bandHeight = 100;
    // With Start at 50, only heights between 50 and 150 trigger it.
    if (!bTr || bTr->z() <= startPoint->z() || bTr->z() >= startPoint->z() + bandHeight) return;
    // Passes a position and not the object, which is destroyed right after and could not be
    // followed.
    CharacterManager::SetIntendedTarget(object().position(), 15, 30, 15);
    object().destroy();
}

}  // namespace lirrow
