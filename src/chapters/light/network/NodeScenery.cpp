/*
 * Shows the state of light nodes in their surroundings through fading sprites and links, and
 * removes objects that leave their range of heights.
 */
#include "chapters/light/network/NodeScenery.h"

#include "core/Utility.h"

namespace lirrow {

using STATE = LightNode::STATE;

void ShineWithNodes::onFrame() {
    STATE furthest = STATE::NONE;
    // Relies on the order of STATE, in which NONE comes first and DARK next. Without nodes the
    // sprite stays asleep.
    for (const auto node : nodes) furthest = std::max(furthest, node->myState);
    const float alpha = furthest == STATE::NONE ? asleep : furthest == STATE::DARK ? waiting : lit;
    Utility::Approach(object().get<SpriteRenderer>().color.a, alpha, fadeSpeed);
}

Routine NodeLinks::ShowLinks() {
    const Ref<LightStar> node = object().get<LightStar>();
    // Waits at least one frame, even if the node is already awake.
    do {
        co_await nextFrame();
    } while (node->myState == STATE::NONE);
    Draw(threadPrefab);
    while (node->myState == STATE::DARK) co_await nextFrame();
    // The threads stay, and a node that skips DARK gets both in one frame.
    Draw(linePrefab);
}

void NodeLinks::Draw(const Template& prefab) const {
    for (const Ref<Object> next : object().get<LightStar>().nextStarsTr) {
        prefab.copy(object().position(), {}, object()).child("top").setPosition(next->position());
    }
}

void StaysBetweenHeights::onFrame() {
    // It only gets higher by being put back above the pair, so it has not yet been seen there.
    const bool hasFallenOut = object().z() < heights.min && !Utility::WithinScreen(object().position(), 1.5f);
    if (hasFallenOut || object().z() > heights.max) object().destroy();
}

}  // namespace lirrow
