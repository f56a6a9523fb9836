/*
 * Fills the near lake in two calls: addWater sets up the moving water and the plants, addIslands
 * places a near and a far row of islands. Ripples and splashes are not built here but handed to
 * WaveOnLake as named recipes. A splash starts a single wave partway through its own animation,
 * and finds its drop sounds through the WaveOnLake instance, so it relies on the container that
 * addWater puts there.
 */
#include "chapters/light/lake/StarFields.h"
#include "chapters/light/lake/Waves.h"
#include "engine/animation/Animator.h"
#include "scenes/World.h"
#include "scenes/lake/Lake.h"
#include "scenes/sound/SoundScenes.h"

// The near water: its ripples, and what floats and grows in it.

namespace lirrow::lake {
namespace {

/// The z of the water at a y. Before the play plane it slopes down, as the ripples do.
constexpr float waterAt(float y) { return surface - 0.5f * std::max(y, 0.f); }

/// A ring that begins to spread at that time of the animation, and is gone at its end.
void addRing(Object& ripple, AnimationState& spreading, float begins, float width, Color color) {
    // The sprite starts at alpha 0 and the pose below works from the captured colour, whose alpha
    // is the peak brightness.
    auto& ring = addSprite(
        ripple, "Ring", "lake/ripple",
        {.width = width, .color = color.withAlpha(0), .blend = Blend::Additive, .layer = SortingLayer::Midground});
    spreading.pose([&ring, begins, ends = spreading.duration, color](float time) {
        // A ring grows fast and then slows. At age 0 its scale is 0.04 and its alpha 0; the factor
        // 12 brings it in over the first twelfth of its life. At age 0.5, left is 0.5, so the
        // scale is 0.76 and the alpha a quarter of the colour's own.
        const float age = progress(begins, ends, time), left = 1 - age;
        ring.object().setLocalScale(1 - 0.96f * left * left);
        ring.color.a = color.a * std::min(1.f, 12 * age) * left * left;
    });
}

void buildRipple(Object& ripple) {
    auto& wave = ripple.add<SingleWave>();
    auto& spreading = ripple.add<Animator>().addState("Spread", 3);
    addRing(ripple, spreading, 0, 15, rgb(0x8fe6f5, 0.75f));
    // By the end of the state the ring's alpha has reached 0, so nothing visible is cut off when
    // the wave is disabled.
    spreading.event(spreading.duration, [&wave] { wave.DisableSelf(); });
}

void buildSplash(Object& splash) {
    auto& wave = splash.add<WaveObject>();
    auto& animator = splash.add<Animator>();
    auto& spreading = animator.addState("Spread", 2.2f);
    // Reset restarts the spread from whatever state the animator is in, so one splash can play
    // again without being rebuilt. Both of its rings end with the state, though the second begins
    // 0.2 later.
    animator.addTransition(Animator::anyState, "Spread", When::triggered("Reset"));
    addRing(splash, spreading, 0, 19, rgb(0xa8f4ff, 0.8f));
    addRing(splash, spreading, 0.2f, 12, rgb(0x6fdcf5, 0.6f));
    spreading.event(0.4f, [&wave] { wave.CreateSingleWave(); });

    auto& drops = attachSparks(splash.addChild("Drops", {0, 0, 0.4}), firefly);
    // With no steady rate, drops come only from the burst of seven below.
    drops.rate = 0;
    drops.shape = ParticleSystem::Shape::Cone;
    drops.coneAngle = 40;
    drops.radius = 0.5f;
    drops.startSpeed = 7;
    drops.speedSpread = 0.6f;
    drops.acceleration = {0, 0, -13};
    drops.startSize = {0.25, 0.55};
    drops.startLifetime = 0.8f;
    // The sound container is looked up when the event fires, not when the splash is built.
    // Renaming Container_Drops here or in addWater alone would break the link.
    spreading.event(0.02f, [&drops] {
        drops.emit(7);
        WaveOnLake::instance().object().child("Container_Drops").get<AudioContainer>().PlayRandomWithoutRepeat();
    });
}

void addFloating(Object& chapter, Picture picture, Vec2 place, float width, bool mirrored, Color color = white) {
    // A positive y is on the camera's side of the play plane, so those pictures are drawn in front
    // of the pair. Lilies at y 20 also sit 10 lower than the surface, by waterAt.
    const SortingLayer layer = place.y > 0 ? SortingLayer::Foreground : SortingLayer::Midground;
    addSprite(chapter, "Afloat", picture,
              {.at = {place.x, place.y, waterAt(place.y)},
               .width = width,
               .color = color,
               .layer = layer,
               .mirrored = mirrored});
}

void addPlants(Object& chapter) {
    Dice dice{8};
    for (float x = world::lakeLeft - 60; x < world::lakeRight + 60; x += dice.between(17, 36)) {
        const Picture picture = format("lake/lilies_{}", dice.whole(1, 3));
        const float y = dice.between(12, 24);
        addFloating(chapter, picture, {x, y}, 19, dice.value() < 0.5f, white.withAlpha(0.9f));
    }
    for (const float x : {-352, -236, -158, -66, 46, 150, 236, 392}) {
        addFloating(chapter, "lake/reeds", {x, 20}, 17, false);
        // The second clump is smaller, flipped and 5 farther back, so a pair doesn't read as one
        // picture used twice.
        addFloating(chapter, "lake/reeds", {x + 6, 15}, 14, true);
    }
}

/// An island near the pair's way. Its own sprite is the glow that calls a star to it.
void addSleepingIsland(Object& chapter, int kind, Vec2 place, float width) {
    const Vec3 at{place.x, place.y, surface};
    addSprite(chapter, "Island", format("lake/island_{}", kind),
              {.at = at, .width = width, .layer = SortingLayer::Midground});

    // The small step towards the camera orders the light in front of its island without visibly
    // moving it.
    Object& light = chapter.addChild("IslandLight", at + yAxis * 0.05f);
    attachSprite(light, "common/glow",
                 {.width = width * 1.3f, .height = width * 0.6f, .color = rgb(0x0f4a66), .blend = Blend::Additive});
    addSprite(light, "Flowers", format("lake/island_{}_light", kind),
              {.width = width, .blend = Blend::Additive, .layer = SortingLayer::Midground});
    addFireflies(light, {0, 0, 3}, {width * 0.7f, 8, 5}, 6);
    light.add<LightUpIsland>();
}

void addFarIsland(Object& chapter, int kind, Vec2 place, float width) {
    // The farther the island, the paler its haze: y -90 gives a share of 0.1, y -130 gives 0.5 and
    // y -170 gives 0.9.
    const Color haze = lerp(rgb(0x071f3c), rgb(0x0e3d63), progress(80, 180, -place.y));
    addFloating(chapter, format("lake/far_island_{}", kind), place, width, place.x > 0, haze);
}

}  // namespace

void addWater(Object& chapter) {
    Object& lake = chapter.addChild("WaveOnLake");
    auto& waves = lake.add<WaveOnLake>();
    waves.wavePrefab = {"SingleWave", buildRipple};
    waves.waveTriplePrefab = {"WaveTriple", buildSplash};
    addSoundContainer(lake, "Container_Drops", "sounds/lake_drop", 3).volume = 0.16f;
    addPlants(chapter);
}

void addIslands(Object& chapter) {
    struct Island {
        int kind;
        Vec2 place;  ///< x and y
        float width;
    };
    constexpr Island near[] = {{2, {-335, -18}, 52}, {3, {-215, -14}, 46}, {1, {-158, -22}, 44},
                               {1, {-30, -30}, 36},  {1, {15, -13}, 46},   {3, {66, -24}, 44},
                               {2, {196, -16}, 54},  {1, {250, -10}, 38},  {3, {368, -18}, 48}};
    constexpr Island far[] = {{2, {-420, -130}, 90}, {3, {-290, -90}, 70}, {2, {-185, -170}, 95}, {3, {-62, -150}, 80},
                              {2, {135, -120}, 85},  {3, {270, -160}, 90}, {2, {440, -100}, 80}};
    for (const auto& [kind, place, width] : near) addSleepingIsland(chapter, kind, place, width);
    for (const auto& [kind, place, width] : far) addFarIsland(chapter, kind, place, width);
}

}  // namespace lirrow::lake
