#pragma once

#include "chapters/light/storm/Clouds.h"
#include "scenes/early/Stage.h"
#include "scenes/lights/Lights.h"

// What the pair meets in the earlier levels. All need the stage.

namespace lirrow::early {

inline constexpr Color amber = rgb(0xffc070), ember = rgb(0xff6a50), frost = rgb(0xbfe0ff);

/// Falling stars touch only what is on this layer.
inline constexpr int weatherLayer = 10;

struct CloudLook {
    Vec2 size;  ///< of the part that can be touched
    Picture puff;
    Color color = white;
    Blend blend = Blend::Alpha;
};

/// A box of slowly changing puffs, with a collider.
Object& addCloud(Object& parent, std::string_view name, Vec3 at, const CloudLook& look);
/// The same, with the child "Rain" that a `ClearDarkCloud` needs.
Object& addRainCloud(Object& parent, std::string_view name, Vec3 at, const CloudLook& look);
ClearDarkCloud& addDarkCloud(Object& parent, Vec3 at, Vec2 size = {26, 9});
Object& addWhiteCloud(Object& parent, Vec3 at, Vec2 size = {30, 10});
void addSnowyCloud(Object& parent, Vec3 at, Vec2 size);
/// Red clouds from that height up, as wide as the level, whose lightning brings on the fall.
void addNebula(Object& parent, float z);

/// Places that wind upward from one height to another, near enough to each other to fly from one to the next.
std::vector<Vec3> windingWay(Range heights, float step, float swing);
/// Places all over a stretch of the play plane, across the distance at which `SimpleWrapUp` repeats things.
std::vector<Vec3> strewn(Range heights, float spacing);

void addCollectable(Object& parent, Vec3 at, Color color);

template <std::derived_from<ChargedStar> Kind>
Kind& addWaitingStar(Object& parent, Vec3 at, Color color, Ref<Object> destination = {}) {
    auto& star = addChargedStar<Kind>(parent, at, color, destination);
    star.playerTr = findStars();
    star.object().template add<StarHitCloud>();
    star.object().child("Circle").template get<Renderer>().material.color.a = 2.2f;
    return star;
}

/// Makes a waiting star one that falls past the pair, through the clouds.
void letFall(ChargedStar& star);

}  // namespace lirrow::early
