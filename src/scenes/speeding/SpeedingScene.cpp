#include "chapters/late/speeding/SpeedingLights.h"
#include "chapters/late/speeding/SpeedingStars.h"
#include "core/pool/AutoDisable.h"
#include "core/pool/PoolManager.h"
#include "core/pool/SinWaveLadderGenerator.h"
#include "engine/render/LineRenderer.h"
#include "engine/system/Log.h"
#include "scenes/Journey.h"
#include "scenes/World.h"
#include "scenes/kit/Kit.h"
#include "scenes/speeding/Speeding.h"

namespace lirrow {
namespace {

constexpr Color ice = rgb(0xa8d0ff), gold = rgb(0xffcc80);

/// The course is a chain of bends, each half a sine wave.
struct Bend {
    float swing;           ///< to the right, or below 0 to the left; star B cannot follow much more than 25
    bool braided = false;  ///< a second line takes the other side
};

constexpr float bendLength = 320, lightSpacing = 32;
constexpr Bend course[] = {{8},        {-16}, {22}, {-24, true}, {18},       {-26},
                           {26, true}, {-20}, {24}, {-28, true}, {22, true}, {-8}};

Template speedingLight(std::string name, Color color) {
    return {std::move(name), [color](Object& light) {
                addSprite(light, "Light", "speeding/flare",
                          {.width = 26, .color = color.withAlpha(0), .blend = Blend::Additive});
                addSprite(light, "StarSprite", "speeding/light",
                          {.width = 13, .color = color.withAlpha(0), .blend = Blend::Additive});
                light.child("StarSprite").get<SpriteRenderer>().material.tintColor.a = 0.75f;
                light.add<SpeedingLight>().myState = SpeedingLight::STATE::DARK;
                light.add<PoolObject>();
            }};
}

template <class Placer>
Placer& addBend(Object& chapter, float foot, float swing) {
    Object& box = chapter.addChild("LightLine", {world::centreX, 0, foot + bendLength / 2});
    auto& line = box.setLocalScale({2 * std::abs(swing), 1, bendLength}).add<Placer>();
    line.T = 2 * bendLength;
    line.phi = swing < 0 ? 180 : 0;
    line.zDelta = lightSpacing;
    return line;
}

/// A lit light stays lit when it is reused, so each line has a template, and with it a pool, of its own.
void addPooledLine(Object& chapter, float foot, float swing) {
    auto& line = addBend<SpeedingLightGenerator>(chapter, foot, swing);
    line.prefab = speedingLight(format("SpeedingLight_{}", foot), ice);
    line.zDelta += 0.1f;  // leaves the last place to the next line
}

/// Star B does not seek these: they are the players' to take.
void addSideLine(Object& chapter, float foot, float swing, bool twoPlayersOnly) {
    auto& line = addBend<SpeedingLightGeneratorGenerator>(chapter, foot + lightSpacing / 2, swing);
    line.lightPrefab = speedingLight("SpeedingLight", gold);
    line.TwoPlayersOnly = twoPlayersOnly;
}

/// Hoops of light round the last bends, one inside the other into the depth.
void addHoops(Object& chapter, float foot, float swing) {
    auto& ladder = addBend<LadderGenerator>(chapter, foot, swing);
    ladder.zDelta = 2 * lightSpacing;
    ladder.lightPrefab = {"Hoop", [](Object& hoop) {
                              addSprite(
                                  hoop, "Ring", "common/ring",
                                  {.width = 90, .height = 15, .color = ice.withAlpha(0.3f), .blend = Blend::Additive});
                          }};
    ladder.BuildObject();
}

void addCourse(Object& chapter) {
    float foot = world::speedingLights;
    for (const auto [swing, braided] : course) {
        addPooledLine(chapter, foot, swing);
        addSideLine(chapter, foot, -swing, !braided);
        if (braided && foot > world::speedingHoops) addHoops(chapter, foot, swing / 4);
        foot += bendLength;
    }
}

void buildSpeedingStar(Object& star) {
    addGlow(star, "Glow", 30, rgb(0x4a80ff, 0.35f)).sortingLayer = SortingLayer::Midground;
    addSprite(
        star, "Core", "stars/core",
        {.width = 3.5f, .color = rgb(0xd8e8ff, 0.85f), .blend = Blend::Additive, .layer = SortingLayer::Midground});

    Object& tail = star.addChild("BlueTrail");
    auto& dust = attachSparks(tail, rgb(0x9fd8ff));
    dust.sortingLayer = SortingLayer::Midground;
    dust.rate = 24;
    dust.startSpeed = 3;
    dust.startSize = {0.8, 2};

    auto& ribbon = tail.add<TrailRenderer>();
    ribbon.material = {.picture = "stars/ribbon", .blend = Blend::Additive, .color = rgb(0x80a8ff, 0.55f)};
    ribbon.sortingLayer = SortingLayer::Midground;
    ribbon.time = 0.8f;
    ribbon.pointSpacing = 4;
    ribbon.width = {{0, 4}, {1, 1}};

    star.add<SpeedingStar>();
}

}  // namespace

void buildSpeeding(Object& root) {
    Object& chapter = root.addChild("Level_4_Speeding");
    addCourse(chapter);
    addSpeedingSights(chapter);
    Object& spawner = chapter.addChild("SpeedingStars", {world::centreX, 0, world::stageIV - 300});
    spawner.add<SpeedingStarGenerator>().prefabTr = {"SpeedingStar", buildSpeedingStar};

    auto& removal = chapter.add<AutoDisable>();
    removal.disableStage = CharacterManager::STAGE::V;
    removal.delay = 5;
}

}  // namespace lirrow
