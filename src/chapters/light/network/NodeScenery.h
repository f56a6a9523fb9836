#pragma once

#include "chapters/light/network/LightStar.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Fades its sprite by the state of some nodes. The one that has come furthest counts.
class ShineWithNodes : public Behaviour {
public:
    std::vector<Ref<LightNode>> nodes;
    float asleep = 0, waiting = 0, lit = 1;  ///< the sprite's alpha
    float fadeSpeed = 0.5f;

private:
    void onFrame() override;
};

/// On a node: shows its links, as threads while it waits and as lines once it is reached.
class NodeLinks : public Behaviour {
public:
    Template threadPrefab, linePrefab;  ///< each has a child "top", which is put on the linked node

private:
    void onStart() override { start(ShowLinks()); }
    Routine ShowLinks();
    void Draw(const Template& prefab) const;
};

/// Ends a falling star's round once it has left its stretch of the climb.
class StaysBetweenHeights : public Behaviour {
public:
    Range heights{-infinity, infinity};

private:
    void onFrame() override;
};

}  // namespace lirrow
