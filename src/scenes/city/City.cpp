/*
 * Builds the third chapter's city: five districts placed one behind another in depth, which a
 * shared dive brings forward in turn, with the storm gate above them. `addCity` makes the dive
 * first, since the sunset, the districts, the ceilings and the world tree all take it.
 * `addSubLevels` then builds the districts from the `districts` table, each knowing the one before
 * it, and gives the finished list to the mini-map. The last played district, the gate and the
 * rising gold are handed to `Level3Finished`. Clouds are scattered by dice with fixed seeds.
 */
#include "scenes/city/City.h"

#include "chapters/light/city/Dive.h"
#include "chapters/light/city/Finish.h"
#include "chapters/light/city/MiniMap.h"
#include "chapters/light/city/Storm.h"
#include "chapters/light/city/SubLevels.h"
#include "core/camera/CameraMarkers.h"
#include "core/pool/AutoDisable.h"
#include "engine/physics/Collider.h"
#include "scenes/World.h"
#include "scenes/city/Pieces.h"

namespace lirrow {

namespace city {
namespace {

struct DistrictPlan {
    void (*build)(Site&);
    Design sign;    ///< on the mini-map
    float x;        ///< from the middle of the city
    float base;     ///< the height of the cloud on which it stands
    float ceiling;  ///< storm clouds turn back a pair that flies this far past it
};

// Each ceiling but the last lies above the next district's base: the first is at 2292, and the
// second district stands at 2205. The last equals the storm gate's height, which tells
// `addSubLevels` to add no ceiling there.
constexpr DistrictPlan districts[] = {
    {buildPyramid, pyramid, 0, world::districts[0], 2292},
    {buildSymbolTowers, broadTower, 0, world::districts[1], 2442},
    {buildObservatory, observatory, 40, world::districts[2], 2510},
    {buildStair, pagoda, 5, world::districts[3], 2582},
    {buildTwinSpires, twinSpires, 0, world::districts[4], world::stormGate},
};
// Around the centre at 15 this reaches from -305 to 335, well past the city's walls at -160 and
// 190.
constexpr float bankWidth = 640;

/// Gone before the dive carries it into the camera.
Gradient nearAndPassing(float comesAt, Color far) {
    // The keys run from far to near, so `comesAt` has to stay below -15.
    return {{comesAt, far}, {-15, white}, {8, white}, {42, white.withAlpha(0)}};
}

Site addSite(Object& subLevel, Ref<Object> previous) {
    const Color plum = rgb(0x6e3358);
    // The keys at -100 and -200 match one and two steps of the dive. The next district thus shows
    // as an outline at 0.85 through mist at 0.55, while its buildings are still clear.
    const Gradient haze{
        {-290, rgb(0xc9766c, 0)}, {-200, rgb(0xa85868, 0.3f)}, {-100, rgb(0x8a4262, 0.85f)}, {-30, plum}, {8, plum},
        {24, plum.withAlpha(0)}};
    const Gradient mist{{-270, white.withAlpha(0)},
                        {-200, white.withAlpha(0.16f)},
                        {-100, white.withAlpha(0.55f)},
                        {-15, white},
                        {8, white},
                        {42, white.withAlpha(0)}};
    return {subLevel.add<District>(), addVeiled(subLevel, "Outlines", haze),
            addVeiled(subLevel, "Buildings", nearAndPassing(-100, white.withAlpha(0))),
            addVeiled(subLevel, "Clouds", mist), previous};
}

/// Its track dives with it: heard while the district is on the play plane, and fading once the dive has passed it.
Object& addDistrict(Object& city, Object& dive, int number, Ref<Object> previous) {
    const DistrictPlan& plan = districts[number];
    Object& subLevel =
        city.addChild(format("SubLevel{}", number), {world::centreX + plan.x, -world::diveStep * number, plan.base});
    subLevel.add<DiveFollower>().dive = dive;
    subLevel.add<Level3SublevelManager>();
    subLevel.add<Level3BuildingMusic>().buildingNumber = number;

    Site site = addSite(subLevel, previous);
    // The first district has no predecessor and gets no floor. The floor is set before `build`
    // runs, so that a builder can already find it.
    if (previous) site.district.floor = subLevel.addChild("Floor", zAxis * 4).add<CheckPointNew>();
    plan.build(site);
    // The seeds run from 40 here, from 50 for the ceilings and at 60 for the gate, so up to ten
    // districts keep them apart. The three banks share one sequence: a change to the first also
    // rearranges the others.
    Dice dice{40u + number};
    addCloudBank(site.clouds, {0, -64, -6}, bankWidth, dice, 150);
    addCloudBank(site.clouds, {0, -7, -3}, bankWidth, dice, 120);
    addCloudBank(site.clouds, {0, 2, -1}, 130, dice, 75);
    return subLevel;
}

void addCeiling(Object& dive, int number) {
    Object& ceiling = addVeiled(dive, "Ceiling", nearAndPassing(-60, white.withAlpha(0)));
    // A child of the dive itself, at the same depth as its district, so the two arrive together.
    ceiling.setLocalPosition({world::centreX, -world::diveStep * number, districts[number].ceiling});
    Dice dice{50u + number};
    for (float x = -bankWidth / 2; x <= bankWidth / 2; x += 42) {
        // Braces draw from left to right, so the height always gets the second number. Drawing in
        // another order would rearrange the clouds.
        const Vec3 at{x, dice.between(-2, 2), dice.between(-5, 7)};
        Object& cloud = addStormCloud(ceiling, at, dice.between(85, 115), dice).object();
        // The boxes are 56 wide and the clouds 42 apart, so neighbours overlap by 14 and leave no
        // gap to slip through.
        cloud.add<BoxCollider>(Vec3{56, 100, 14});
        cloud.add<IndieDarkCloud>();
    }
}

Object& addStormGate(Object& chapter) {
    Object& gate = chapter.addChild("StormGate", {world::centreX, 0, world::stormGate});
    gate.addChild("Bottom");
    Object& mask = gate.addChild("BlackMask");
    Dice dice{60};
    // From the highest and farthest row, at 84 up and 9 back, down to the nearest at 12. With 12
    // clouds in a row that makes 48.
    for (int row = 3; row >= 0; --row) {
        for (float x = -bankWidth / 2; x <= bankWidth / 2; x += 58) {
            const Vec3 at{x + dice.between(-15, 15), -3 * row + dice.between(-1, 1),
                          12 + 24 * row + dice.between(-5, 5)};
            addStormCloud(mask, at, dice.between(120, 150), dice);
        }
    }
    gate.add<LighteningGating>();
    return gate;
}

void addMiniMap(Object& city, std::span<const Ref<Object>> subLevels) {
    // The map is hidden up to 2050, full from 2100 to the storm gate at 2700, and gone again at
    // 2780.
    const Curve heights{
        {world::stageIII, 0}, {world::checkPoint1, 1}, {world::stormGate, 1}, {world::stormGate + 80, 0}};
    Object& map = addVeiled(city, "MiniMap", {{0, white}}, heights);
    map.add<ViewAnchor>().place = {0.5, 0.06, 20};
    SpriteLook look{.layer = SortingLayer::Foreground};
    const auto show = [&](Object& parent, std::string_view name, Picture picture, float height,
                          Color color) -> Object& {
        look.height = height;
        look.color = color;
        // `look` outlives the call, so the order keeps rising: the shade lies under the frame, and
        // the frame under the icon.
        ++look.order;
        return addSprite(parent, name, picture, look).object();
    };
    for (int number = 0; number < std::ssize(districts); ++number) {
        // Subtracting 2 centres five slots, at -4, -2, 0, 2 and 4. Another number of districts
        // needs another middle.
        Object& slot = map.addChild("Slot", xAxis * (2 * (number - 2)));
        show(slot, "Shade", "common/spark", 3.2f, rgb(0x1a0c28, 0.55f));
        show(slot, "Frame", "city/setting", 2.1f, paleGold.withAlpha(0.35f));
        Object& icon = show(slot, "Icon", districts[number].sign.picture("_shape"), 1.1f, paleGold.withAlpha(0));
        addGlow(icon, "flash", 6, gold.withAlpha(0)).sortingLayer = SortingLayer::Foreground;
        icon.add<MiniMapLit>().buildingTr = subLevels[number];
    }
}

void addCameraFrame(Object& chapter) {
    Object& frame = chapter.addChild("Lv3Repulsors");
    const auto addWall = [&](std::string_view side, Vec3 at, float facing) {
        frame.addChild(format("CameraRepulsor_{}", side), at)
            .setTag(CameraRepulsor::tag)
            .setLocalEuler({0, facing, 0})
            .add<CameraRepulsor>()
            .active = false;
    };
    // The top and side walls stand 10 inside the gate and the city's own walls: at 2690, -150 and
    // 180. The bottom one is exactly at the chapter's start. All four begin inactive.
    addWall("top", {0, 0, world::stormGate - 10}, 180);
    addWall("bottom", {0, 0, world::stageIII}, 0);
    addWall("left", {world::cityLeft + 10, 0, 0}, 90);
    addWall("right", {world::cityRight - 10, 0, 0}, 270);
    frame.add<Lv3RepulsorManager>();
}

/// Gold rises from the city when the storm breaks.
ParticleSystem& addRisingGold(Object& city) {
    auto& sparks = attachSparks(city.addChild("RisingGold", {world::centreX, -25, 2750}), gold, "common/glint");
    // Silent until the finish, which receives this object as `particleTr`. At 220 a second, each
    // living 4 seconds, about 880 sparks are then in the air.
    sparks.emitting = false;
    sparks.shape = ParticleSystem::Shape::Box;
    sparks.box = {380, 80, 900};
    sparks.rate = 220;
    sparks.startSpeed = 45;
    sparks.speedSpread = 0.6f;
    sparks.startLifetime = 4;
    sparks.startSize = {0.8, 2.4};
    return sparks;
}

Object& addDive(Object& city) {
    auto& dive = city.addChild("Dive").add<SubLevel3DiveIn>();
    // Must equal the spacing of the districts, so that one dive brings the next of them exactly to
    // the play plane.
    dive.diveDistance = world::diveStep;
    dive.OriginaldiveSpeed = 28;
    dive.DiveWaitTimeForCamera = 5;
    return dive.object();
}

/// Returns the last one that is played.
Object& addSubLevels(Object& city, Object& dive) {
    auto& subLevels = city.add<Level3Manager>().Sublevel;
    const int played = std::size(districts);
    for (int number = 0; number < played; ++number) {
        subLevels[number] = addDistrict(city, dive, number, number > 0 ? subLevels[number - 1] : nullptr);
        if (districts[number].ceiling < world::stormGate) addCeiling(dive, number);
    }
    // The slot after the five played ones holds a bare object, with no district, ceiling or place
    // on the mini-map. That is why the function returns the entry before it.
    subLevels.back() = city.addChild("SubLevel5");
    subLevels.back()->add<Level3SublevelManager>().finalLevel = true;
    // Only after the loop, since each icon takes its district from the list.
    addMiniMap(city, subLevels);
    return subLevels[played - 1];
}

}  // namespace
}  // namespace city

CityParts addCity(Object& root) {
    using namespace city;
    Object& chapter = root.addChild("Level_3_Sunshine");
    Object& scenery = chapter.addChild("City");
    // The mark hangs on the chapter, at height 4200, and not on the city that is to be left
    // behind.
    scenery.add<AutoDisable>().destroyMark = chapter.addChild("CityLeftBehind", zAxis * (world::stageIV + 700));
    Object& dive = addDive(scenery);
    addSunset(chapter, scenery, dive);
    addLift(scenery);
    addCameraFrame(chapter);
    addSprite(scenery, "LampPointer", "city/pointer",
              {.width = 3.6f, .color = paleGold, .blend = Blend::Additive, .layer = SortingLayer::Character})
        .object()
        .add<LampPointer>();

    auto& finish = chapter.add<Level3Finished>();
    finish.finalSubLevel = addSubLevels(scenery, dive);
    // The gate belongs to the chapter and not to `scenery`, so the city's own `AutoDisable` is not
    // set on it or on a parent of it.
    finish.mystTr = addStormGate(chapter);
    // The last chapter starts leave it locked.
    finish.mystTr->add<AutoDisable>().disableStage = CharacterManager::STAGE::VI;
    finish.particleTr = addRisingGold(scenery).object();
    return {dive, finish.mystTr, addWorldTree(scenery, dive)};
}

}  // namespace lirrow
