#pragma once

#include "scenes/city/Pieces.h"

namespace lirrow::city {

// The stretches of the city's outskirts, from the bottom up.

void addPickups(Object& stretch);
void addLightTowers(Object& stretch);
void addPyramidSymbols(Object& stretch);
void addLineStar(Object& stretch);

/// An unlit building on a cloud of its own, just behind the play plane.
SpriteRenderer& addLoneBuilding(Object& parent, const Design& design, Vec3 at);
/// Gold sparks that wait to be switched on.
ParticleSystem& attachEmbers(Object& object, float speed);

}  // namespace lirrow::city
