#include "chapters/late/meteors/MeteorSpawners.h"
#include "chapters/late/meteors/Nebulae.h"
#include "chapters/late/meteors/RandomSprite.h"
#include "chapters/late/meteors/Revival.h"
#include "chapters/late/meteors/Staging.h"
#include "core/Utility.h"
#include "core/scenery/Followers.h"
#include "scenes/World.h"
#include "scenes/meteors/Meteors.h"

namespace lirrow::meteors {
namespace {

constexpr float first = world::stageVI + 100, last = world::death + 330, fade = 380;

Object& addChapterLong(Object& root, std::string_view name) {
    Object& group = root.addChild(name);
    group.add<HeightFade>(Curve::eased({{first - fade, 0}, {first, 1}, {last, 1}, {last + fade, 0}}));
    return group;
}

void addGas(Object& root) {
    addBackdrop(root, "Stars", "common/stars",
                {.depth = 1800,
                 .tileWidth = 2500,
                 .colorAt = shownBetween(first, last, fade, rgb(0xd8dcff, 0.8f)),
                 .blend = Blend::Additive,
                 .order = -9});
    addBackdrop(root, "Violet", "meteors/nebula_violet",
                {.depth = 900,
                 .tileWidth = 1900,
                 .colorAt = shownBetween(first, last, fade, white.withAlpha(0.62f)),
                 .drift = {2, -3},
                 .blend = Blend::Additive,
                 .order = -8});
    const Gradient anger = Gradient::eased({{first + 250, white.withAlpha(0)},
                                            {world::asteroids, white.withAlpha(0.5f)},
                                            {last - 100, white.withAlpha(0.5f)},
                                            {last + fade, white.withAlpha(0)}});
    addBackdrop(
        root, "Ember", "meteors/nebula_ember",
        {.depth = 480, .tileWidth = 1150, .colorAt = anger, .drift = {-3, -2}, .blend = Blend::Additive, .order = -6});
    addBackdrop(root, "Rubble", "meteors/rubble",
                {.depth = 130,
                 .tileWidth = 290,
                 .colorAt = shownBetween(first + 500, last, fade, white),
                 .drift = {-1, -3},
                 .layer = SortingLayer::MidgroundDeep,
                 .order = 1});
}

/// It hangs over the chapter's first half, and is what the meteors come from.
void addMoon(Object& sky) {
    const Vec3 at{world::centreX - 720, -1100, world::stageVI + 640};
    addSprite(sky, "Moon", "meteors/moon",
              {.at = at, .width = 1500, .layer = SortingLayer::Background, .order = -7, .pivot = {0.4, 0.6}})
        .object()
        .add<SimpleWrapUp>();
}

/// A far world with a ring, which comes into view as the revival climbs.
void addGiant(Object& sky) {
    const Vec3 at{world::centreX + 560, -1300, world::breakingPoint + 300};
    addSprite(sky, "Giant", "meteors/giant",
              {.at = at, .width = 950, .color = white.withAlpha(0.9f), .layer = SortingLayer::Background, .order = -7})
        .object()
        .add<SimpleWrapUp>();
}

/// Fills a box round the camera's axis, at a depth.
ParticleSystem& addWeather(Object& sky, std::string_view name, float depth, Vec3 box, Color color,
                           Picture picture = "common/spark") {
    Object& emitter = sky.addChild(name, {0, -depth, 0});
    emitter.add<Escort>(Utility::CamTr());
    auto& weather = attachSparks(emitter, color, picture);
    weather.shape = ParticleSystem::Shape::Box;
    weather.box = box;
    weather.sortingLayer = SortingLayer::MidgroundDeep;
    weather.alphaSpread = 0.7f;
    return weather;
}

void addFarShower(Object& sky) {
    auto& streaks = addWeather(sky, "FarShower", 420, {1300, 200, 800}, coldFire.withAlpha(0.8f));
    streaks.order = -1;
    streaks.rate = 9;
    streaks.startLifetime = 2.6f;
    streaks.startSize = {1.6, 3.2};
    streaks.startVelocity = {-45, 0, -150};
    streaks.stretch = 0.5f;

    auto& motes = addWeather(sky, "Motes", 15, {230, 70, 260}, rgb(0xa9c4ff, 0.7f));
    motes.rate = 70;
    motes.startLifetime = 4;
    motes.startSize = {0.25, 0.7};
    motes.startVelocity = {-0.6, 0, -1.5};
}

/// Cold gas close behind the play plane, which slowly turns round the pair.
void addNearGas(Object& sky) {
    auto& gas = addWeather(sky, "NearGas", 70, {260, 50, 420}, rgb(0x2f6fb0, 0.3f), "meteors/wisp_2");
    gas.rate = 0.7f;
    gas.startLifetime = 14;
    gas.startSize = {80, 130};
    gas.startAngle = {0, 360};
    gas.colorOverLife = Gradient::eased({{0, white.withAlpha(0)}, {0.4, white}, {1, white.withAlpha(0)}});
    auto& turning = gas.object().add<RotatingXYZ>();
    turning.rotateAxis = RotatingXYZ::AXIS::Y;
    turning.speed = 0.4f;
    gas.object().add<BackgroundNebula>().rotateScript = turning;
}

/// Towers on torn-up rock. The deeper, the more of the haze's colour they take.
void addIsland(Object& ruins, Dice& dice, Vec3 at, int look) {
    const float haze = progress(-60, -420, at.y);
    const SpriteLook tower{.at = at,
                           .height = 120 + 90 * haze,
                           .color = lerp(white, rgb(0xc9b0ff, 0.85f), haze),
                           .layer = SortingLayer::MidgroundDeep,
                           .angle = dice.between(-16, 16),
                           .pivot = {0.5, 0.3}};
    Object& island = addSprite(ruins, "Island", format("meteors/tower_{}", look % 3 + 1), tower).object();
    island.add<SimpleWrapUp>();
    if (haze > 0.4f) return;
    auto& crumbling = island.add<BuildingCrumbles>();
    crumbling.crumbleTr = farMeteor();
    crumbling.createOffSet = 16;
}

void addLoosePiece(Object& ruins, Dice& dice, Vec3 at, int look) {
    Object& piece = ruins.addChild("Ruin", at).setLocalScale(dice.between(0.28f, 0.5f));
    const SpriteLook stone{.width = 24, .layer = SortingLayer::Midground, .order = 2, .angle = dice.between(0, 360)};
    addSprite(piece, "Stone", format("meteors/ruin_{}", look % 4 + 1), stone)
        .object()
        .add<MeteorSpriteRotate>()
        .speedRange = 9;
    piece.add<SimpleWrapUp>();
    piece.add<RuinsWavering>();
}

}  // namespace

void addDeepSpace(Object& root) {
    addSky(root, {{first, {{0, rgb(0x16143a)}, {0.5, rgb(0x0b0924)}, {1, rgb(0x050412)}}},
                  {world::asteroids, {{0, rgb(0x150a2a)}, {0.5, rgb(0x0a0519)}, {1, rgb(0x04020c)}}},
                  {world::breakingPoint, {{0, rgb(0x24102c)}, {0.5, rgb(0x120820)}, {1, rgb(0x070412)}}},
                  {world::death, {{0, rgb(0x2a1430)}, {0.5, rgb(0x140c2a)}, {1, rgb(0x08061a)}}}});
    addGas(root);
    Object& sky = addChapterLong(root, "DeepSpace");
    addMoon(sky);
    addGiant(sky);
    addFarShower(sky);
    addNearGas(sky);
}

void addRuins(Object& root) {
    Object& ruins = addChapterLong(root, "Ruins");
    Dice dice{63};
    int look = 0;
    for (float z = world::stageVI + 330; z < world::death - 300; z += 170) {
        const float depth = look % 2 == 0 ? dice.between(90, 150) : dice.between(250, 420);
        // Three to a row, across the distance at which things repeat at that depth.
        const float spacing = (600 + depth * 8 / 3) / 3, x = world::centreX + dice.between(0.15f, 0.85f) * spacing;
        for (const int place : {-1, 0, 1})
            addIsland(ruins, dice, {x + place * spacing, -depth, z + dice.between(-50, 50)}, look++);
    }
    for (int piece = 0; piece < 130; ++piece) {
        const Vec3 at{dice.between(-300, 300), -dice.between(2, 8),
                      dice.between(world::stageVI + 260, world::asteroids - 60)};
        addLoosePiece(ruins, dice, at, piece);
    }
}

}  // namespace lirrow::meteors
