#pragma once

#include "engine/physics/Collider.h"

namespace lirrow {

/// Finds which colliders touch, and tells their objects.
class Contacts {
public:
    /// Once per fixed step.
    static void step();

    static Roster<Collider>& colliders();
};

}  // namespace lirrow
