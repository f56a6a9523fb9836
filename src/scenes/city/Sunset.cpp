/*
 * Dresses the climb over the city at dusk with sky colours, skylines, a sinking sun, gold clouds,
 * storm remnants and motes. addSunset hands each helper its parent: the sky goes on the chapter,
 * the loose clouds on the dive, the rest on the city. Much of the scenery is keyed to height,
 * fading in below world::checkPoint1 and out by world::stageIV, so moving either shifts the
 * evening with it. The helpers share no state beyond the constants, and the components they attach
 * make the later changes.
 */
#include "chapters/light/city/CityScenery.h"
#include "chapters/light/city/Dive.h"
#include "chapters/light/city/Storm.h"
#include "scenes/World.h"
#include "scenes/city/Pieces.h"

namespace lirrow::city {
namespace {

constexpr SortingLayer distant = SortingLayer::Background;
constexpr float dawns = world::checkPoint1, fadeIn = 130;

void addSkyColors(Object& chapter) {
    const auto sky = [](float z, std::array<std::uint32_t, 5> colors) {
        return SkyColors::Key{z,
                              {{0, rgb(colors[0])},
                               {0.27, rgb(colors[1])},
                               {0.48, rgb(colors[2])},
                               {0.74, rgb(colors[3])},
                               {1, rgb(colors[4])}}};
    };
    // Keys go from lowest to highest. The middle two are plain numbers, so a change to checkPoint1
    // or stageIV must keep them in between.
    addSky(chapter, {sky(dawns, {0x8e4468, 0xf5a562, 0xe08558, 0x96476a, 0x40224f}),
                     sky(2550, {0xa44e60, 0xec8a54, 0xb85a60, 0x662f62, 0x2a1a4a}),
                     sky(2950, {0xe08050, 0x9c4866, 0x562a64, 0x2e1d56, 0x171440}),
                     sky(world::stageIV - 120, {0x94466e, 0x522e74, 0x30246c, 0x1e1c5a, 0x121446})});
}

/// Shown over the city, turning from one colour to the other as the pair climbs, and gone above it.
Gradient overCity(Color low, Color high, float goneAt = world::stageIV) {
    // The outer keys repeat a colour with zero alpha, so the fades keep their hue. The colour
    // turns from low to high between dawns and the storm gate, then thins out up to goneAt, which
    // has to lie above the gate.
    return {{dawns - fadeIn, low.withAlpha(0)}, {dawns, low}, {world::stormGate, high}, {goneAt, high.withAlpha(0)}};
}

// Depths run from 4700 for the stars to 3100 for the low skyline, and the skylines darken as they
// come nearer.
void addDistance(Object& city) {
    addBackdrop(city, "Streaks", "city/streaks",
                {.depth = 4300,
                 .tileWidth = 6000,
                 .tileHeight = 2600,
                 .colorAt = overCity(rgb(0xffb080, 0.42f), rgb(0xf08878, 0.32f)),
                 .drift = {14, 0},
                 .bandFoot = 1500});
    // Drifts against the first streaks and lasts 300 units past stageIV, where the other layers
    // coloured by overCity are already clear.
    addBackdrop(city, "HighStreaks", "city/streaks",
                {.depth = 4200,
                 .tileWidth = 8200,
                 .tileHeight = 2800,
                 .colorAt = overCity(rgb(0x5a2a58, 0.6f), rgb(0x2c1a48, 0.6f), world::stageIV + 300),
                 .drift = {-22, 0},
                 .bandFoot = 2500});
    addBackdrop(city, "FarSkyline", "city/skyline_far",
                {.depth = 3900, .tileWidth = 4400, .colorAt = overCity(rgb(0xdc8562), rgb(0xc46a5c)), .bandFoot = 850});
    addBackdrop(city, "NearSkyline", "city/skyline_near",
                {.depth = 3200, .tileWidth = 4200, .colorAt = overCity(rgb(0xb45f64), rgb(0x96485e)), .bandFoot = 640});
    addBackdrop(city, "CloudSea", "city/streaks",
                {.depth = 3150,
                 .tileWidth = 3000,
                 .tileHeight = 800,
                 .colorAt = overCity(rgb(0xf8a070, 0.6f), rgb(0xe08468, 0.5f)),
                 .drift = {10, 0},
                 .bandFoot = 330});
    addBackdrop(
        city, "LowSkyline", "city/skyline_near",
        {.depth = 3100, .tileWidth = 5300, .colorAt = overCity(rgb(0x86405e), rgb(0x6c3458)), .bandFoot = -230});
    addBackdrop(city, "FirstStars", "common/stars",
                {.depth = 4700,
                 .tileWidth = 5000,
                 .colorAt = shownBetween(3100, world::stageIV, 600, white.withAlpha(0.7f)),
                 .blend = Blend::Additive});
}

void addSun(Object& city) {
    constexpr float highest = 1950, fall = 130;
    Object& sun =
        addVeiled(city, "Sun", {{0, white}}, {{dawns - fadeIn, 0}, {dawns, 1}, {2900, 1}, {world::stageIV, 0}});
    sun.setLocalPosition({2150, -4500, highest});
    addGlow(sun, "Glare", 7000, rgb(0xff9850, 0.55f), -yAxis).sortingLayer = distant;
    addSprite(sun, "Disc", "city/sun", {.width = 1500, .color = rgb(0xfff0dc), .layer = distant});
    auto& blaze = addGlow(sun, "Blaze", 3000, rgb(0xffc860, 0) * 0.3f, yAxis * -0.5f);
    blaze.sortingLayer = distant;
    blaze.object().add<Lv3HideYellow>();
    auto& sinking = sun.add<SunFall>();
    // Starts one fall too high because the loop subtracts before it stores: the first stage gets
    // 2080 - 130 = 1950, the sun's own height, and the sixth gets 1300.
    float z = highest + fall;
    for (float* stage : {&sinking.SubLevel0Z, &sinking.SubLevel1Z, &sinking.SubLevel2Z, &sinking.SubLevel3Z,
                         &sinking.SubLevel4Z, &sinking.SubLevel5Z}) {
        *stage = z -= fall;
    }
}

/// Loose clouds through the whole depth of the city. The dive carries them past the camera, sheet by sheet.
void addGoldClouds(Object& dive) {
    const Template cloud{"GoldCloud", [](Object& variants) {
                             for (int number = 1; number <= 3; ++number) {
                                 addSprite(variants, "Variant", format("city/gold_cloud_{}", number),
                                           {.width = 45 + 22.f * number, .color = white.withAlpha(0.8f)});
                             }
                         }};
    const Gradient air{{-500, white.withAlpha(0)}, {-55, white}, {-5, white.withAlpha(0)}};
    for (int sheet = 0; sheet < 6; ++sheet) {
        // Each sheet lies 100 farther back and 50 higher than the one before: the first at y -170
        // and z 2180, the sixth at y -670 and z 2430.
        Object& holder = addVeiled(dive, "GoldClouds", air)
                             .setLocalPosition({world::centreX, -170 - 100 * sheet, 2180 + 50 * sheet});
        auto& field =
            holder.addChild("Field").setLocalEuler(facingPlay).setLocalScale({1100, 380, 1}).add<GoldCloudGenerator>();
        field.cloudPrefab = cloud;
        field.COUNT = 7;
    }
}

/// The storm's outliers, which outlast the gate: the far ones clear at the finish, the near ones part before the pair.
void addStormTops(Object& city) {
    Object& storm = addVeiled(city, "StormTops", {{0, white}});
    // A fixed start keeps the layout the same from run to run. Draws are taken in order, y before
    // z, so adding or moving one shifts the clouds after it.
    Dice dice{61};
    // Thirteen columns, each with one far and one near cloud. The near row is squeezed to 0.7 of
    // the width, from -294 to 294.
    for (float x = -420; x <= 420; x += 70) {
        const Vec3 far{x, dice.between(-150, -90), world::stormGate + dice.between(40, 110)};
        addStormCloud(storm, far, 230, dice).object().add<Lv3DarkCloudClear>();
        const Vec3 near{x * 0.7f, dice.between(-45, -15), world::stormGate + dice.between(110, 170)};
        addSprite(storm, "LastCloud", "city/storm_cloud_1", {.at = near, .width = 120, .mirrored = dice.value() < 0.5f})
            .object()
            .add<Lv3DarkCloudDisappear>()
            .turnOffZOffSet = -130;
    }
}

void addMotes(Object& city) {
    auto& motes = attachSparks(city.addChild("Motes", {world::centreX, -10, 2400}), gold.withAlpha(0.8f));
    motes.object().add<Lv3StarParticle>();
    // Silent at first. When they run, 240 a second living 7 seconds make 1680 at once, under the
    // limit of 1800; raise the limit along with the rate or the lifetime.
    motes.emitting = false;
    motes.shape = ParticleSystem::Shape::Box;
    motes.box = {380, 60, 680};
    motes.maxParticles = 1800;
    motes.rate = 240;
    motes.startSpeed = 2.5f;
    motes.speedSpread = 1;
    motes.startVelocity = {-1.2, 0, 0};
    motes.startLifetime = 7;
    motes.startSize = {0.25, 0.8};
}

}  // namespace

void addSunset(Object& chapter, Object& city, Object& dive) {
    addSkyColors(chapter);
    addDistance(city);
    addSun(city);
    addGoldClouds(dive);
    addStormTops(city);
    addMotes(city);
}

}  // namespace lirrow::city
