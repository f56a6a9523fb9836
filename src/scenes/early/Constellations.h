#pragma once

#include "scenes/kit/Kit.h"

namespace lirrow::early {

/// A figure of stars in the sky, and the ceiling of cloud that it opens.
struct Figure {
    float ceiling;
    std::vector<Vec2> outline;  ///< each star is joined to the next, and the last to the first
    std::vector<Vec3> lights;   ///< where the star that lights each one waits
    bool isSoft = false;        ///< the pair may also burst through the ceiling
};

/// They are played in this order.
void addConstellations(Object& root, std::span<const Figure> figures);

/// A light on the screen's edge toward the nearest child of `targets`. It waits to be enabled.
Object& addPointer(Object& parent, Object& targets);

/// A floor of cloud that forms as the pair comes near.
void addFloatingFloor(Object& root, float z);

}  // namespace lirrow::early
