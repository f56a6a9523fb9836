#pragma once

#include <span>

#include "scenes/kit/Kit.h"

// The lake, chapter I among its trees, and chapter II in the mist above them.

namespace lirrow {

/// What a chapter start needs of them.
struct LakeParts {
    Ref<Object> mist, gateLight, topLight;
};

/// Needs the stars and "CheckPoint_1".
LakeParts addLakeChapters(Object& root);

namespace lake {

/// The z of the water, a little below where the stars bounce.
inline constexpr float surface = -1.6f;
/// The x of each great tree, and of the gate above it.
inline constexpr float greatTrees[] = {-275, -88, 118, 305};

inline constexpr Color firefly = rgb(0x8df0ff), unseen = white.withAlpha(0);

void addNight(Object& chapter);
void addWater(Object& chapter);
void addIslands(Object& chapter);
/// There is a gate for each great tree.
void addTrees(Object& chapter, std::span<const Ref<Object>> gates);
void addDarkness(Object& chapter);

struct Network {
    std::vector<Ref<Object>> gates;
    Ref<Object> mist, top;
};
Network addNetwork(Object& chapter);

/// Slow sparks in a box round a new child.
ParticleSystem& addFireflies(Object& parent, Vec3 at, Vec3 box, float rate);
/// Makes a sprite swell and fade, for ever.
void breathe(SpriteRenderer& sprite, float period, float least);

}  // namespace lake
}  // namespace lirrow
