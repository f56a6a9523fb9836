#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

// The two stars, and the light that passes between them.

namespace lirrow {

inline constexpr float starAScale = 2.3f, starBScale = 1.7f;

/// A cyan star with every part that `CharacterManager` looks for. It needs no controller.
Object& addStarBody(Object& parent, std::string_view name, Vec3 at, float scale);

/// "Char1" and "Char2", which touch things and show how they are steered, and their reflections.
void addStars(Object& root, Vec3 aAt, Vec3 bAt);

/// The dust that a star leaves behind, and what it becomes in the blizzard.
Material stardust();
Material snowdust();

Template energyParticle();

}  // namespace lirrow
