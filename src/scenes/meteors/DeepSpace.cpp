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

/// The heights at which the gas turns cold, and then warm. The sky, the clouds and the haze on the ruins follow them.
constexpr float coldFrom = world::asteroids - 250, coldTo = world::denseFieldsEnd + 150, warm = world::breakingPoint;

/// The clouds cool from violet to teal among the belts, and warm to rose and then gold on the way to the burn-out.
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
                 .colorAt = Gradient::eased({{first - fade, white.withAlpha(0)},
                                             {first, white.withAlpha(0.62f)},
                                             {coldFrom - 150, white.withAlpha(0.62f)},
                                             {coldFrom + 250, white.withAlpha(0)}}),
                 .drift = {2, -3},
                 .blend = Blend::Additive,
                 .order = -8});
    Backdrop& teal = addBackdrop(root, "Teal", "meteors/nebula_teal",
                                 {.depth = 900,
                                  .tileWidth = 1700,
                                  .colorAt = Gradient::eased({{coldFrom - 150, white.withAlpha(0)},
                                                              {coldFrom + 250, white.withAlpha(0.4f)},
                                                              {coldTo, white.withAlpha(0.4f)},
                                                              {warm - 200, white.withAlpha(0)}}),
                                  .drift = {-8, -3},
                                  .blend = Blend::Additive,
                                  .order = -8});
    // It brightens and dims on its own slow clock, so that the gas lives on where the camera is held.
    breathe(teal.object(), 41, 1, 0.4f, [&teal](float opacity) { teal.opacity = opacity; });
    addBackdrop(root, "Rose", "meteors/nebula_rose",
                {.depth = 900,
                 .tileWidth = 2100,
                 .colorAt = Gradient::eased({{coldTo, white.withAlpha(0)},
                                             {warm, white.withAlpha(0.42f)},
                                             {world::death - 200, rgb(0xffe0a0, 0.55f)},
                                             {last + fade, rgb(0xffe0a0, 0)}}),
                 .drift = {3, -2},
                 .blend = Blend::Additive,
                 .order = -8});
    const Gradient anger = Gradient::eased({{coldTo - 100, white.withAlpha(0)},
                                            {warm - 300, white.withAlpha(0.45f)},
                                            {warm + 300, white.withAlpha(0.45f)},
                                            {world::death - 200, white.withAlpha(0.25f)},
                                            {last + fade, white.withAlpha(0)}});
    addBackdrop(
        root, "Ember", "meteors/nebula_ember",
        {.depth = 480, .tileWidth = 1150, .colorAt = anger, .drift = {-3, -2}, .blend = Blend::Additive, .order = -6});
    addBackdrop(root, "Rubble", "meteors/rubble",
                {.depth = 130,
                 .tileWidth = 290,
                 .colorAt = shownBetween(first + 500, last, fade, white),
                 .drift = {-1, -3},
                 .order = 1});
}

/// What the meteors come from. It greets the chapter, and has slid away below before the belts.
void addMoon(Object& sky) {
    const Vec3 at{world::centreX - 430, -600, world::stageVI + 200};
    addSprite(sky, "Moon", "meteors/moon",
              {.at = at, .width = 820, .layer = SortingLayer::Background, .order = -7, .pivot = {0.4, 0.6}})
        .object()
        .add<SimpleWrapUp>();
}

/// A far world with a ring, which the revival climbs past.
void addGiant(Object& sky) {
    const Vec3 at{world::centreX + 330, -500, world::breakingPoint + 150};
    addSprite(sky, "Giant", "meteors/giant",
              {.at = at, .width = 430, .color = white.withAlpha(0.9f), .layer = SortingLayer::Background, .order = -7})
        .object()
        .add<SimpleWrapUp>();
}

/// Among the belts, where the pair is held longest, the far sky keeps moving on its own clock: a galaxy turns and
/// drifts away to the right, a twin star comes in from the left after it, and a comet crosses.
void addWanderers(Object& root) {
    Object& far = root.addChild("Wanderers");
    far.add<HeightFade>(Curve::eased({{coldFrom - 700, 0}, {coldFrom, 1}, {coldTo + 300, 1}, {coldTo + 900, 0}}));
    const SpriteLook spiral{.at = {world::centreX + 520, -1000, world::denseFieldsEnd - 200},
                            .width = 380,
                            .color = rgb(0xc8ecff, 0.65f),
                            .blend = Blend::Additive,
                            .layer = SortingLayer::Background,
                            .order = -7};
    Object& galaxy = addSprite(far, "Galaxy", "meteors/galaxy", spiral).object();
    auto& turning = galaxy.add<RotatingXYZ>();
    turning.rotateAxis = RotatingXYZ::AXIS::Y;
    turning.speed = -3;
    auto& leaving = galaxy.add<CloudFloat>();
    leaving.leftBound = 1;
    leaving.rightBound = 5000;
    leaving.floatingSpeed = 7;

    const SpriteLook pale{.at = {world::centreX - 1900, -1000, world::denseFieldsEnd - 250},
                          .width = 340,
                          .color = rgb(0xffe8d8, 0.75f),
                          .blend = Blend::Additive,
                          .layer = SortingLayer::Background,
                          .order = -7};
    auto& coming = addSprite(far, "Twin", "meteors/twin", pale).object().add<CloudFloat>();
    coming.leftBound = 1;
    coming.rightBound = 1400;
    coming.floatingSpeed = 8;

    // It sets out once the camera has come up to it, so that it crosses while the pair fights the belts.
    Object& path = root.addChild("CometPath");
    path.add<HeightFade>(
        Curve::eased({{coldFrom + 150, 0}, {coldFrom + 250, 1}, {coldTo + 400, 1}, {coldTo + 600, 0}}));
    const SpriteLook tail{.at = {world::centreX + 520, -450, world::asteroids + 430},
                          .width = 420,
                          .color = rgb(0xf0e6ff, 0.6f),
                          .blend = Blend::Additive,
                          .layer = SortingLayer::Background,
                          .order = -6,
                          .angle = -8,
                          .pivot = {0.07, 0.38}};
    auto& crossing = addSprite(path, "Comet", "meteors/comet", tail).object().add<CloudFloat>();
    crossing.leftBound = 5000;
    crossing.rightBound = 1;
    crossing.floatingSpeed = -12;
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
    gas.sortingLayer = SortingLayer::Background;  // it is soft, and would be dear to fill at full size
    auto& turning = gas.object().add<RotatingXYZ>();
    turning.rotateAxis = RotatingXYZ::AXIS::Y;
    turning.speed = 0.4f;
    gas.object().add<BackgroundNebula>().rotateScript = turning;
}

/// Towers on torn-up rock. The deeper, the more of the haze's colour they take.
void addIsland(Object& ruins, Dice& dice, Vec3 at, int look) {
    static const Gradient hazeAt = Gradient::eased({{coldFrom - 150, rgb(0xc9b0ff, 0.85f)},
                                                    {coldFrom + 250, rgb(0x9fd6ee, 0.85f)},
                                                    {coldTo, rgb(0x9fd6ee, 0.85f)},
                                                    {warm, rgb(0xf0b4cc, 0.85f)},
                                                    {world::death, rgb(0xffd2a8, 0.85f)}});
    const float haze = progress(-60, -420, at.y);
    const SpriteLook tower{.at = at,
                           .height = 120 + 90 * haze,
                           .color = lerp(white, hazeAt(at.z), haze),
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
    addSky(root,
           {skyAt(first, 0x16143a, 0x0b0924, 0x050412, 0.5f), skyAt(coldFrom + 250, 0x0a1a2c, 0x060e1e, 0x03040d, 0.5f),
            skyAt(coldTo, 0x0c1630, 0x080b1f, 0x04040e, 0.5f), skyAt(warm, 0x2a1030, 0x140920, 0x070412, 0.5f),
            skyAt(world::death, 0x3c1e34, 0x1c1030, 0x0a081e, 0.5f)});
    addGas(root);
    Object& sky = addChapterLong(root, "DeepSpace");
    addMoon(sky);
    addGiant(sky);
    addWanderers(root);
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
