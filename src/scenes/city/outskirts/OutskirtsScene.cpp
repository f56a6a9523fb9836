/*
 * Builds a scene of its own in which the pair climbs from a sea of cloud through four stretches of
 * the outskirts. buildLightTowers sets up the game, listener and sound first, then the evening
 * backdrop, the cloud and the ornaments, and last the stretches, each under an object at its own
 * height so that its parts use local coordinates. The two helpers outside the unnamed namespace
 * are shared with the stretches: one places a building, the other attaches sparks that start
 * switched off.
 */
#include "core/audio/ListenerManager.h"
#include "core/effects/CloudSplash.h"
#include "core/effects/Shimmers.h"
#include "engine/physics/Collider.h"
#include "scenes/World.h"
#include "scenes/city/City.h"
#include "scenes/city/outskirts/Outskirts.h"
#include "scenes/main/Game.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {

namespace city {

// The cloud hangs half a unit behind the given place and the building a whole unit, so the cloud
// covers its foot. The result is the building's renderer; the cloud stays a separate child of the
// parent.
SpriteRenderer& addLoneBuilding(Object& parent, const Design& design, Vec3 at) {
    addSprite(parent, "Cloud", "city/gold_cloud_2", {.at = at + Vec3{0, -0.5, 3}, .width = design.height * 0.8f});
    return addSprite(parent, design.name, design.picture(), {.at = at - yAxis, .height = design.height, .pivot = foot});
}

ParticleSystem& attachEmbers(Object& object, float speed) {
    auto& embers = attachSparks(object, gold, "common/glint");
    // Off until something sets emitting. The other values are starting points that callers may
    // override on the returned system, as addStream does with the lifetime.
    embers.emitting = false;
    embers.rate = 16;
    embers.startSpeed = speed;
    embers.startLifetime = 2;
    embers.startSize = {0.5, 1.3};
    return embers;
}

namespace {

constexpr float top = 1050;

void addEvening(Object& root) {
    addSky(root, {{0, {{0, rgb(0x8e4468)}, {0.3, rgb(0xe08558)}, {0.7, rgb(0x7c3a66)}, {1, rgb(0x34204c)}}},
                  {top, {{0, rgb(0xb85a60)}, {0.4, rgb(0x562a64)}, {1, rgb(0x171440)}}}});
    addBackdrop(root, "Stars", "common/stars",
                {.depth = 4700,
                 .tileWidth = 5000,
                 .colorAt = {{0, white.withAlpha(0)}, {top, white}},
                 .blend = Blend::Additive});
    addBackdrop(root, "Streaks", "city/streaks",
                {.depth = 4300,
                 .tileWidth = 6000,
                 .tileHeight = 2600,
                 .colorAt = {{0, rgb(0xf08878, 0.35f)}},
                 .drift = {14, 0},
                 .bandFoot = -400});
    addBackdrop(root, "Skyline", "city/skyline_near",
                {.depth = 3200, .tileWidth = 4200, .colorAt = {{0, rgb(0x96485e)}}, .bandFoot = -1250});

    Dice dice{80};
    for (float z = -20; z < top; z += 38) {
        const Vec3 at{dice.between(-330, 330), dice.between(-240, -130), z};
        // The bound must match the array: four designs, indices 0 to 3.
        const Design design = std::array{pagoda, spire, slimTower, turret}[dice.whole(0, 4)];
        addSprite(root, "FarBuilding", design.picture("_shape"),
                  {.at = at, .height = design.height * 0.7f, .color = rgb(0x6e3358, 0.8f), .pivot = foot});
        addSprite(root, "FarCloud", "city/gold_cloud_1",
                  {.at = at + yAxis, .width = 130, .color = white.withAlpha(0.7f)});
    }
}

void buildPuff(Object& copy) {
    auto& puff = attachSparks(copy, rgb(0xf0a080, 0.12f), "common/cloud_1");
    puff.material.blend = Blend::Alpha;
    puff.shape = ParticleSystem::Shape::Cone;
    puff.rate = 18;
    puff.startSize = {4, 9};
    copy.add<CloudSplashObject>();
}

/// The pair sets out from a sea of cloud, deep enough to hide its reflections, and splashes through a bank above it.
void addCloudSea(Object& root) {
    Dice dice{81};
    // Deeper banks come nearer: z -8, -24 and -40 give y 2, 4 and 6. z is a float, so the division
    // keeps fractions.
    for (const float z : {-8, -24, -40}) addCloudBank(root, {0, 1 - z / 8, z}, 800, dice, 80);

    // One template serves both the splashes on the root and the bank's exit.
    const Template puff{"CloudPuff", buildPuff};
    root.add<CloudSplash>().splashes = {puff};
    Object& bank = root.addChild("SplashingBank", {world::centreX, 0, 165});
    addCloudBank(bank, yAxis * -3, 120, dice, 70);
    bank.add<BoxCollider>(Vec3{170, 10, 18});
    bank.add<ExitCloud>().parTr = {puff};
}

/// Rings that spread over the cloud, a pair of stars that keep parting, and a turning searchlight.
void addOrnaments(Object& root) {
    // Scales to start from, 0.37 apart, so the rings spread one inside another instead of
    // together.
    for (const float phase : {4.5, 4.87, 5.24}) {
        auto& ring = addSprite(root, "Wave", "common/ring",
                               {.at = {world::centreX, 3, -3},
                                .width = 8,
                                .height = 1.1f,
                                .color = gold * 0.5f,
                                .blend = Blend::Additive});
        ring.object().setLocalScale(phase).add<WaterWave>().ScaleSpeed = 5;
    }

    Object& twins = root.addChild("Twins", {world::centreX - 42, -25, 60});
    addSprite(twins, "Snowline", "common/streak",
              {.width = 8, .height = 0.7f, .color = gold, .blend = Blend::Additive});
    addGlow(twins, "SnowStar1", 9, paleGold, xAxis * -4);
    addGlow(twins, "SnowStar2", 9, paleGold, xAxis * 4);
    twins.add<SnowStar>();

    const Vec3 lookout{world::centreX + 55, -30, 215};
    addLoneBuilding(root, spire, lookout);
    // Kept apart from the building, so that WindSpin turns the beam alone.
    addSprite(root, "Searchlight", "common/beam",
              {.at = lookout + zAxis * 152,
               .width = 16,
               .height = 130,
               .color = gold * 0.7f,
               .blend = Blend::Additive,
               .angle = 180,
               .pivot = foot})
        .object()
        .add<WindSpin>();
}

}  // namespace
}  // namespace city

void buildLightTowers(Object& root) {
    using namespace city;
    // Comes first because the next line looks up the camera by name, and the stretches look up the
    // stars.
    addPairGame(root, {.a = {-15, 0, 30}});
    root.child("Main Camera").add<ListenerManager>();
    addSoundBank(root);
    addEvening(root);
    addCloudSea(root);
    addOrnaments(root);
    addPickups(root.addChild("Pickups", {world::centreX, 0, 30}));
    addLightTowers(root.addChild("Towers", {world::centreX, 0, 190}));
    addPyramidSymbols(root.addChild("Symbols", {world::centreX, 0, 480}));
    // Its last part, the mist, lies 212 up in the stretch, at 1032, just below the evening's top
    // of 1050.
    addLineStar(root.addChild("Line", {world::centreX, 0, 820}));
}

}  // namespace lirrow
