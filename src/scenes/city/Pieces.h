#pragma once

#include "chapters/light/city/Buildings.h"
#include "chapters/light/towers/SymbolStars.h"
#include "scenes/city/Stagecraft.h"
#include "scenes/kit/Kit.h"

namespace lirrow::city {

inline constexpr Color gold = rgb(0xffc878), paleGold = rgb(0xffecc0), amber = rgb(0xff9a48);
inline constexpr Color smallStarBlue = rgb(0xa8e4ff);

/// Where the city is to be seen, by the camera's height.
Curve cityHeights();
Object& addVeiled(Object& parent, std::string_view name, Gradient byDepth, Curve byHeight = cityHeights());

/// A kind of building: "city/<name>" is its facade, and "_lit" and "_shape" after that its lights and its outline.
struct Design {
    std::string_view name;
    float height;

    Picture picture(std::string_view suffix = "") const { return format("city/{}{}", name, suffix); }
};

inline constexpr Design pyramid{"pyramid", 116}, obelisk{"obelisk", 84};
inline constexpr Design broadTower{"tower_broad", 142}, slimTower{"tower_slim", 142};
inline constexpr Design observatory{"observatory", 176}, turret{"turret", 104};
inline constexpr Design pagoda{"pagoda", 146}, landing{"step", 34};
inline constexpr Design twinSpires{"twin_spires", 168}, spire{"spire", 168};

/// A district while it is being built. Its three layers fade differently as the dive brings it near.
struct Site {
    District& district;
    Object& outlines;  ///< all that shows of it from afar
    Object& buildings;
    Object& clouds;
    Ref<Object> previous;  ///< the sub-level before it
};

/// A building that its lamps light, standing at `at`. It is a puzzle of its own only after `makePuzzle`.
LightUpBuilding& addBuilding(Site& site, std::string_view name, Vec3 at, Vec3 focus);
/// Gives a building a facade. Call it once the building has its lamps.
void addFacade(Site& site, Object& building, const Design& design, Vec3 at = {});
void makePuzzle(Object& building);
Object& lampsOf(const Object& building);

struct LampLook {
    Picture setting = "city/setting";
    float size = 7.5f;
    Color color = gold;
    float range = 10;
};
Lights& addLamp(Object& parent, std::string_view name, Vec3 at, Lights::TRIGGER trigger, const LampLook& look = {});
/// An additive sprite that follows a lamp.
LampGlow& addLampGlow(Object& parent, Lights& lamp, Picture picture, SpriteLook look);
/// A thread of light between two points of the parent.
SpriteRenderer& addThread(Object& parent, Vec3 from, Vec3 to, float width = 1.1f);

SymbolParamidStar& addSymbolStar(Object& symbol, Vec3 at);
/// The star that a finished symbol sets free.
Object& addHiddenStar(Object& building, Vec3 at, Vec3 destination);

/// Rows of lesser buildings beside and behind the district's own. They light up along with its lamps.
void addNeighbours(Site& site, std::span<const Design> designs, Range keptClear, Dice& dice);
void addCloudBank(Object& parent, Vec3 at, float width, Dice& dice, float cloudWidth = 105);
SpriteRenderer& addStormCloud(Object& parent, Vec3 at, float width, Dice& dice);

// The five districts, from the first to the last
void buildPyramid(Site& site);
void buildSymbolTowers(Site& site);
void buildObservatory(Site& site);
void buildStair(Site& site);
void buildTwinSpires(Site& site);

/// Sky, sun, far skylines and drifting cloud.
void addSunset(Object& chapter, Object& city, Object& dive);
/// Returns the sprites before its roots.
std::vector<Ref<SpriteRenderer>> addWorldTree(Object& city, Object& dive);
/// The pillars, stations and lanterns that light along the way up the tree.
void addLift(Object& city);

}  // namespace lirrow::city
