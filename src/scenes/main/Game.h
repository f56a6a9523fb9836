#pragma once

#include "engine/scene/Object.h"

// What a scene needs to be played in.

namespace lirrow {

struct StartingPlaces {
    Vec3 a{-40, 0, 60}, b{15, 0, 0};
};

/// A playable, empty and silent world: the stars, the camera rig, the marks and the services.
/// Returns the object "GameController", which carries the pair's controller. It streams no further scenes.
Object& addPairGame(Object& root, StartingPlaces places = {});

/// Only the journey's marks and walls, under an object "Marks".
void addMarks(Object& root);

/// Only the pools, deferred destruction, the fade, the energy flow and the lightning. The scene must have its camera.
void addServices(Object& root);

}  // namespace lirrow
