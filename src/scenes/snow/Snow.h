#pragma once

#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "scenes/World.h"
#include "scenes/kit/Kit.h"

/// The parts of the snow scene. Every parent here stands at the world's origin.
namespace lirrow::snow {

inline constexpr Color amber = rgb(0xffb45e), paleGold = rgb(0xffe6b8), iceBlue = rgb(0xb8dcff);

/// Gusts throw the pair far off the centre line, so what it should meet is laid along each of these offsets.
inline constexpr float lanes[] = {0, -115, 115};

/// A point so far to the right of the climb's centre line, and so deep behind the play plane.
constexpr Vec3 beside(float offset, float z, float depth = 0) { return {world::centreX + offset, -depth, z}; }

/// An object whose place and scale describe a box over that stretch of the climb.
inline Object& addStretch(Object& parent, std::string_view name, Range heights, float width = 800, float offset = 0) {
    Object& box = parent.addChild(name, beside(offset, (heights.min + heights.max) / 2));
    return box.setLocalScale({width, 1, heights.max - heights.min});
}

/// The side scene of the older snow pieces.
void buildOldSnow(Object& root);

void addLandscape(Object& root);
void addPillars(Object& root);
void addLadders(Object& root);
void addFinds(Object& root);
void addSnowStars(Object& root);
void addWeather(Object& root);
/// Returns the tower symbol.
Object& addStairs(Object& root);
void addFrozenStars(Object& root, Object& towerSymbol);

// What several parts, and the older snow level, share

/// Fills `land` with the storm's ranges, spires, crags and mists, and returns it.
Object& addMountains(Object& land);
void addWindDirector(Object& root);
Template windStreak();
Template snowStar();
/// An object at that y which keeps under the camera.
Object& addCameraRider(Object& parent, std::string_view name, float y);
/// Flakes that drift down all round their object.
ParticleSystem& attachFlakes(Object& object, Vec3 box, float rate, Range size, Picture picture = "common/spark");
/// A bow of dust on the +x side of a shield, whose own x-y plane faces the camera.
MeshRenderer& addBow(Object& shield, Picture picture, float apex, float height, float sag, float thickness);
/// The powder and the child "Smoke" of an avalanche so wide.
void attachAvalancheSnow(Object& body, float width);
/// A dark stair, as wide as the zone in which it lights.
SpriteRenderer& addStairStone(Object& parent, std::string_view name, Vec3 at);
SpriteRenderer& addStairLight(Object& stair, std::string_view name, float alpha);
/// A symbol's ring of light, "SnowSymbolLight".
SpriteRenderer& addSymbolHalo(Object& symbol, float width, float alpha);
/// The look of a small star with a trail, on the object itself.
void attachSmallStar(Object& star, Color color);
Object& addRisingStar(Object& parent, Vec3 at);

}  // namespace lirrow::snow
