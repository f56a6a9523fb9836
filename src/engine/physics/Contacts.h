#pragma once

#include "engine/physics/Collider.h"

namespace lirrow {

/// Finds which colliders touch, and tells their objects.
class Contacts {
public:
    /// Once per fixed step.
    static void step();

    /// For a particle of `source`: if it touches a collider on one of the layers, tells both objects.
    static bool touchParticle(Object& source, Vec3 position, float radius, Layers layers);

    static Roster<Collider>& colliders();
};

}  // namespace lirrow
