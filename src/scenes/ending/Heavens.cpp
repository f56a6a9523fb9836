/*
 * Fills the space round and behind the last tower with sky gradients, a galaxy, clouds, distant
 * towers and thousands of stars. Much of it is tied to height through fades and colour keys, so it
 * appears as the climb goes on. Stars, veils and the lamps of the high beacons begin invisible and
 * carry EndStarLighted, while the title's stars are visible from the start. Layouts come from
 * seeded dice passed by reference from helper to helper, so an added or removed draw shifts
 * whatever is placed after it with the same dice.
 */
#include "chapters/late/ending/EndingScenery.h"
#include "chapters/late/ending/SkyStars.h"
#include "chapters/late/meteors/Staging.h"
#include "core/Utility.h"
#include "core/scenery/Followers.h"
#include "scenes/ending/Ending.h"
#include "scenes/menus/Title.h"

namespace lirrow::ending {
namespace {

// The fade from dark ends at dawn and begins 420 below it, at endingStart - 270. The cloud and
// galaxy groups, the far stars and the haze all use these bounds, so they come up together.
constexpr float dawn = world::endingStart + 150, dawning = 420;
/// The clouds reach up to here, from the tower's top.
constexpr float cloudLine = -900;

Object& addFromDawn(Object& root, std::string_view name) {
    Object& group = root.addChild(name);
    group.add<HeightFade>(Curve::eased({{dawn - dawning, 0}, {dawn, 1}}));
    return group;
}

// Depth is positive going away from the viewer and is negated to become y. Width is the mean width
// of the row's clouds.
struct CloudRow {
    float depth, z, width;
    Color color;
    SortingLayer layer = SortingLayer::Background;
};

Object& addCloud(Object& parent, Dice& dice, const CloudRow& row, float x) {
    // The upper bound of whole is exclusive, as the indexing in starColor also requires, so the
    // pictures are cloud_1 to cloud_3.
    const std::string picture = format("ending/cloud_{}", dice.whole(1, 4));
    // A row of width 290 gives clouds from 217.5 to 362.5 wide, shifted by up to 17.4 in height
    // and up to 9 further back.
    const SpriteLook look{.at = {x, -row.depth - dice.between(0, 9), row.z + dice.between(-0.06f, 0.06f) * row.width},
                          .width = row.width * dice.between(0.75f, 1.25f),
                          .color = row.color,
                          .layer = row.layer,
                          .order = 40,
                          .mirrored = dice.value() < 0.5f};
    return addSprite(parent, "Cloud", picture, look).object();
}

/// Unbroken, and wider than the widest view from the camera's full height.
void addCloudBank(Object& parent, Dice& dice, const CloudRow& row) {
    // Half a width between centres leaves no gaps, because even the narrowest cloud has 0.75 of
    // the width. For depth 1900 and width 1700, 3450 * 1.7 / 850 = 6.9 is cut to 6 a side, which
    // makes 13 clouds.
    const float spacing = row.width * 0.5f;
    const int aSide = static_cast<int>((1550 + row.depth) * 1.7f / spacing);
    for (int i = -aSide; i <= aSide; ++i) addCloud(parent, dice, row, top.x + i * spacing);
}

/// A few, over the distance at which things repeat at that depth.
void addStrayClouds(Object& parent, Dice& dice, const CloudRow& row, int count) {
    // At depth 200 with three clouds the span is about 1133 and the spacing 378. The jitter of a
    // quarter spacing keeps neighbours at least half a spacing apart. addClimbBeacons computes its
    // span with the same formula.
    const float spacing = (600 + row.depth * 8 / 3) / count, first = dice.between(0, spacing);
    for (int i = 0; i < count; ++i) {
        addCloud(parent, dice, row, first + (i + dice.between(-0.25f, 0.25f)) * spacing).add<SimpleWrapUp>();
    }
}

/// From far to near; the last bank lies before the tower's foot.
void addCloudSea(Object& root, Dice& dice) {
    Object& sea = root.addChild("CloudSea");
    sea.add<HeightFade>(Curve::eased({{world::endStation - 520, 0}, {world::endStation - 100, 1}}));
    addCloudBank(sea, dice, {1900, top.z - 1850, 1700, rgb(0x9c90d8, 0.5f)});
    addCloudBank(sea, dice, {1200, top.z - 1680, 1400, rgb(0xbcaae0, 0.8f)});
    // This bank lies 15 nearer than endTowerDepth, and the jitter of up to 9 in addCloud leaves it
    // at least 6 in front. It shares the tower's layer, where a cloud's order of 40 beats the
    // lowest tier's 24 and its lamps' 25.
    addCloudBank(sea, dice,
                 {world::endTowerDepth - 15, world::endTowerBottom + 20, 640, rgb(0xe8dcf4), SortingLayer::Midground});
}

/// The last tower's sisters, far off in the haze over the cloud sea. They stand behind the climb and are gone before
/// the sky lights.
void addFarTowers(Object& root) {
    Object& far = root.addChild("FarTowers");
    far.add<HeightFade>(Curve::eased({{world::endStation - 280, 0},
                                      {world::endStation + 120, 1},
                                      {world::endTowerTop - 200, 1},
                                      {world::endTowerTop + 50, 0}}));
    const struct {
        float x, depth, height;
    } towers[] = {{-330, 900, 1150},  {420, 1100, 1350}, {-900, 1250, 1250},
                  {-620, 1450, 1500}, {820, 1500, 1600}, {230, 1600, 1100}};
    for (int index = 0; const auto& [x, depth, height] : towers) {
        // Read before index is incremented in the next line. The towers at indices 1 and 4 are
        // mirrored, and as these use different pictures, both outlines appear either way round.
        const bool mirrored = index % 3 == 1;
        const Picture picture = format("ending/far_tower_{}", index++ % 2 + 1);
        // The bounds are the least and greatest depths in the table, so a tower outside them needs
        // new bounds. Depth 1250 is halfway and gets an alpha of 0.26.
        const float haze = progress(900, 1600, depth);
        addSprite(far, "FarTower", picture,
                  {.at = {top.x + x, -depth, world::endTowerBottom - 520},
                   .height = height,
                   .color = lerp(rgb(0xa896d8, 0.34f), rgb(0xc4b4ec, 0.18f), haze),
                   .layer = SortingLayer::Background,
                   .order = 40,
                   .pivot = foot,
                   .mirrored = mirrored});
    }
}

Color starColor(Dice& dice) {
    // Pale gold is listed twice to make it twice as likely as any other tint.
    constexpr Color tints[] = {paleGold, paleGold, lampGold, white, rgb(0xbfd4ff), rgb(0xffc9d6)};
    return tints[dice.whole(0, std::size(tints))];
}

/// Stars grow with their distance from the tower, since the camera draws back as fast as they light.
SpriteRenderer& addStar(Object& parent, Dice& dice, Vec3 offset, float size) {
    // A star of size 1 is 4 wide at the centre and 7.4 at a distance of 100. From 800 outward the
    // width stays at 31.2.
    const float width = size * (4 + 0.034f * std::min(offset.length(), 800.f));
    return addSprite(parent, "Star", "ending/sky_star",
                     {.at = offset,
                      .width = width,
                      .color = starColor(dice),
                      .blend = Blend::Additive,
                      .layer = SortingLayer::Background,
                      .order = -1});
}

/// Mostly small, with a rare great one.
float magnitude(Dice& dice) { return 0.46f + 1.9f * std::pow(dice.value(), 7.f); }

// The offset lies in the upright plane of x and z, and 0 degrees points straight up.
Vec3 around(float degrees, float radius) { return Rotation::about(yAxis, degrees) * zAxis * radius; }

Vec3 scatteredStar(Dice& dice, float reach) {
    // A square root would spread the stars evenly over the disc; the power of 0.85 crowds them
    // towards the tower. With a reach of 2400, a draw of 0.5 gives a radius of about 1345. The 14
    // keeps the very centre free.
    const float radius = 14 + reach * std::pow(dice.value(), 0.85f);
    const Vec3 offset = around(dice.between(0, 360), radius);
    // Outer stars may lie deeper, by up to 35% of their radius, and the field is flattened to 72%
    // of its height.
    return {offset.x, -radius * dice.between(0, 0.35f), offset.z * 0.72f};
}

void lightWithSky(SpriteRenderer& star) {
    // Alpha has to start at 0, or the star would show before the sky is lit.
    star.color.a = 0;
    star.object().add<EndStarLighted>();
}

void addSkyStar(Object& sky, Dice& dice, Vec3 offset, float size) {
    // The limit is drawn anew for each star, between 900 and 700 below the top, so the field thins
    // out instead of ending in a line. At -800 about half the stars are kept.
    if (offset.z > cloudLine + dice.between(0, 200)) lightWithSky(addStar(sky, dice, offset, size));
}

/// Rings of stars, wider and wider apart, which are seen to light all at once.
void addRings(Object& sky, Dice& dice) {
    // This makes 13 rings, the last at about 1747. The count grows with the square root of the
    // radius, from 45 on the first ring, so wider rings are sparser along their length.
    for (float radius = 26; radius < 1900; radius *= 1.42f) {
        const int count = static_cast<int>(9 * std::sqrt(radius));
        for (int i = 0; i < count; ++i) {
            // A jitter of 0.4 of a step leaves neighbours at least 0.2 of a step apart, so they
            // cannot change places.
            const float degrees = 360 * (i + dice.between(-0.4f, 0.4f)) / count;
            const Vec3 offset = around(degrees, radius * (1 + 0.035f * dice.inSphere().x));
            addSkyStar(sky, dice, offset, 0.85f * magnitude(dice));
        }
    }
}

/// Veils of colour that the light finds on its way out.
void addVeils(Object& sky, Dice& dice) {
    constexpr Color tints[] = {rgb(0x6a4fd0), rgb(0xc0608f), rgb(0x3f7fd0)};
    for (int i = 0; i < 12; ++i) {
        // Since 7 and 12 share no factor, i * 7 % 12 takes each value from 0 to 11 once. The
        // angles cover -100 to 100 degrees without repeating, and successive veils land far apart:
        // -100, then about 27, then -64.
        const Vec3 offset = around(-100 + 200 * (i * 7 % 12) / 11.f, 260 + 105.f * i);
        const SpriteLook look{.at = offset,
                              .width = 520 + 50.f * i,
                              .color = tints[i % 3] * 0.42f,
                              .blend = Blend::Additive,
                              .layer = SortingLayer::Background,
                              .order = -2,
                              .angle = dice.between(0, 360)};
        lightWithSky(addSprite(sky, "Veil", format("meteors/wisp_{}", i % 3 + 1), look));
    }
}

/// Lanterns round the top, too high for star B to wake: each waits for the sky star on its mast.
void addHighBeacons(Object& sky) {
    for (const Vec3 at : {Vec3{-250, -60, 170}, {330, -90, 230}, {-560, -120, 330}, {700, -140, 160}}) {
        // The scale grows with distance, from about 1.8 for the nearest to 4.3 for the farthest.
        // The star is a child of the beacon and grows with it.
        Object& beacon = addBeacon(sky, at, at.length() / 170);
        lightWithSky(addLight(beacon, "Star", "ending/sky_star", {0, 0, 13}, 18, paleGold));
    }
}

void addShootingStars(Object& sky) {
    auto& streaks = attachSparks(sky.addChild("ShootingStars", {0, 0, 400}), paleGold);
    // Emission starts off, and EndStarParticle is attached to the same object. A streak moves
    // about 546 to the left and 338 down in its life of 1.3.
    streaks.emitting = false;
    streaks.shape = ParticleSystem::Shape::Box;
    streaks.box = {3000, 1, 1200};
    streaks.rate = 2.5f;
    streaks.startLifetime = 1.3f;
    streaks.startSize = {7, 11};
    streaks.startVelocity = {-420, 0, -260};
    streaks.stretch = 0.45f;
    streaks.object().add<EndStarParticle>();
}

}  // namespace

SpriteRenderer& addHeavens(Object& root) {
    addSky(root,
           {{dawn, {{0, rgb(0x3a2452)}, {0.5, rgb(0x1e1844)}, {1, rgb(0x0e0e2e)}}},
            {world::endStation - 300,
             {{0, rgb(0xa06880)}, {0.35, rgb(0x5c4280)}, {0.7, rgb(0x2c2a6c)}, {1, rgb(0x15184a)}}},
            {world::endToFade - 200,
             {{0, rgb(0x96608a)}, {0.35, rgb(0x524284)}, {0.7, rgb(0x282a6c)}, {1, rgb(0x14184a)}}},
            {world::endTowerTop, {{0, rgb(0x62457c)}, {0.3, rgb(0x332e6c)}, {0.65, rgb(0x171b4e)}, {1, rgb(0x090c2c)}}},
            {world::endTowerTop + 400,
             {{0, rgb(0x9a6084)}, {0.22, rgb(0x44336e)}, {0.5, rgb(0x151848)}, {1, rgb(0x05071e)}}}});
    // The background is stacked by order: far stars at -9, the galaxy at -8, haze at -3, veils at
    // -2 and single stars at -1. A new layer has to fit into this sequence.
    addBackdrop(root, "FarStars", "common/stars",
                {.depth = 2200,
                 .tileWidth = 3300,
                 .colorAt = {{dawn - dawning, white.withAlpha(0)}, {dawn, rgb(0xdcd8ff, 0.45f)}},
                 .blend = Blend::Additive,
                 .order = -9});
    addBackdrop(root, "Haze", "common/haze",
                {.depth = 700,
                 .tileWidth = 2600,
                 .tileHeight = 1300,
                 .colorAt = {{dawn - dawning, rgb(0x8f6fd0, 0)}, {dawn, rgb(0x8f6fd0, 0.13f)}},
                 .drift = {6, 0},
                 .blend = Blend::Additive,
                 .order = -3});

    Object& window = addFromDawn(root, "FarSky").addChild("Window", top + Vec3{0, -2000, 0});
    window.addChild("EndTower_Left", {-150, 0, 0});
    window.addChild("EndTower_Right", {150, 0, 0});
    window.add<BackgroundFollow>();
    window.add<TopNebulaLocator>().individualNebulaWidth = 4000;
    // The lighting animation starts its galaxy curve at this alpha of 0.22, so the two values must
    // change together.
    return addSprite(window, "Galaxy", "ending/galaxy",
                     {.at = {200, 0, 380},
                      .width = 7400,
                      .color = white.withAlpha(0.22f),
                      .blend = Blend::Additive,
                      .layer = SortingLayer::Background,
                      .order = -8,
                      .angle = -21});
}

void addClouds(Object& root, bool inGame) {
    Object& clouds = addFromDawn(root, "Clouds");
    Dice dice{72};
    // The sea hangs from the root because it has a fade of its own. It draws from the dice first,
    // so a change to its banks also moves the stray clouds.
    addCloudSea(root, dice);
    if (!inGame) return;
    addFarTowers(root);
    // The far row is raised by 80, about half the step of 170, so that it fills the gaps between
    // near rows. Both brighten with height.
    for (float z = world::endingStart + 100; z < world::endStation - 100; z += 170) {
        const float light = progress(world::endingStart - 200, world::endStation - 400, z);
        addStrayClouds(clouds, dice, {200, z, 290, lerp(rgb(0x5a5498, 0.7f), rgb(0xe4d8f4, 0.9f), light)}, 3);
        addStrayClouds(clouds, dice, {480, z + 80, 520, lerp(rgb(0x484890, 0.4f), rgb(0xa8a0e0, 0.5f), light)}, 3);
    }
    Object& air = clouds.addChild("Motes", {0, -20, 0});
    // The box of motes follows the camera, so a small volume is enough. A rate of 110 and a life
    // of 3 keep about 330 alive.
    air.add<Escort>(Utility::CamTr());
    auto& motes = attachSparks(air, paleGold.withAlpha(0.7f));
    motes.shape = ParticleSystem::Shape::Box;
    motes.box = {230, 70, 380};
    motes.rate = 110;
    motes.startLifetime = 3;
    motes.startSize = {0.25, 0.7};
}

void addSkyStars(Object& root) {
    Object& sky = root.addChild("SkyStars", top);
    sky.add<EndingAutoLighten>();
    Dice dice{73};
    addRings(sky, dice);
    for (int i = 0; i < 2100; ++i) {
        // The offset is drawn in a statement of its own because C++ leaves the order of evaluating
        // call arguments open, and a different order would give a different sky.
        const Vec3 offset = scatteredStar(dice, 2400);
        addSkyStar(sky, dice, offset, magnitude(dice));
    }
    addVeils(sky, dice);
    addHighBeacons(sky);
    addShootingStars(sky);
}

void addTitleStars(Object& root) {
    Object& sky = root.addChild("TitleStars", top);
    Dice dice{74};
    for (int i = 0; i < 1300; ++i) {
        const Vec3 offset = scatteredStar(dice, 1100);
        // Stars behind the words are shrunk to under a third of the usual size so that the words
        // stay legible. These stars skip both the cloud limit and lightWithSky.
        const float size = title::liesBehindWords(offset) ? 0.2f : 0.7f;
        addStar(sky, dice, offset, size * magnitude(dice)).object().add<TitleStar>();
    }
}

}  // namespace lirrow::ending
