/*
 * Builds a self-contained side level out of the older snow pieces, with its own pair, marks,
 * weather and climb. buildOldSnow runs the helpers in turn on one root, beginning with the pair
 * and its marks, and they share the heights at the top, so moving a circle moves its mark, symbol
 * and cue together. What happens during the climb hangs on height cues: each add function leaves
 * closures along the centre line that change the stage, start a gust, light a symbol or loose the
 * avalanche when they run.
 */
#include "chapters/late/snow/Cues.h"
#include "chapters/late/snow/pillars/Avalanche.h"
#include "chapters/late/snow/stairs/Stairs.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "chapters/late/snow/stars/SnowStarAI.h"
#include "chapters/late/snow/warmth/Freeze.h"
#include "chapters/late/snow/wind/EarlierWinds.h"
#include "chapters/late/snow/wind/Snowfall.h"
#include "core/audio/ListenerManager.h"
#include "core/camera/CameraManager.h"
#include "scenes/main/Game.h"
#include "scenes/snow/Snow.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow::snow {
namespace {

// The ice cover's stretch is fixed at 1,970 to 2,430; the rest of the level is laid round it.
constexpr float start = 1940, stageV = 2450, stormStart = 2650;
// Each height is used twice, for a circle's mark in addGame and for its symbol in addOlderClimb.
// The third also carries the two stair stones.
constexpr float circles[] = {2750, 2950, 3150};

// The action is kept in the cue and runs long after the builder has returned, so closures passed
// here must not capture locals by reference.
void addCue(Object& root, float z, std::function<void()> action) {
    root.addChild("Cue", beside(0, z)).add<HeightCue>().action = std::move(action);
}

void addGame(Object& root) {
    addPairGame(root, {beside(1, start), beside(0, start)});
    Utility::CamTr()->add<ListenerManager>();
    const std::pair<const char*, float> lowered[] = {{"StageIV-V", stageV},
                                                     {"StormStartMark", stormStart},
                                                     {"Circle1Mark", circles[0]},
                                                     {"Circle2Mark", circles[1]},
                                                     {"Circle3Mark", circles[2]}};
    // The marks are looked up by name, not made here, so they must already stand under the root.
    // Only their height changes.
    for (const auto& [mark, z] : lowered) root.child("Marks").child(mark).setZ(z);
    root.addChild("CheckPoint_2", beside(0, stageV + 50));
    root.addChild("StormStageMark");
    root.addChild("Headwind", beside(0, start + 20)).add<Headwind>().speed = 5.5f;
    // This lies at 1840, below the starting height of 1940, so the pair is already above it when
    // the level begins.
    addCue(root, start - 100, [] {
        CharacterManager::gameStage = STAGE::IV;
        CharacterManager::reachGround = true;
        CharacterManager::instance().SetColorAndTrailImediately();
        CameraManager::instance().SetUpCamera();
    });
    addLoop(root.addChild("Wind"), "sounds/wind", 0.6f);
    addLoop(root.addChild("Music"), "music/night_piano", 0.7f);
}

void addSnow(Object& root) {
    // Flakes and SnowAppear go on the same object, which is how the storm below gets back from the
    // returned component to its particle system.
    const auto addFall = [&](float y, Vec3 box, float rate) -> SnowAppear& {
        return attachFlakes(addCameraRider(root, "Snow", y), box, rate, {0.7, 1.5}).object().add<SnowAppear>();
    };
    addFall(-50, {330, 110, 320}, 160).QuietSnow = true;
    addFall(20, {170, 18, 190}, 25).FrontSnow = true;
    auto& storm = addFall(-20, {400, 60, 260}, 200).object().get<ParticleSystem>();
    storm.startVelocity = {-24, 0, -9};
    storm.stretch = 0.07f;
    // The storm starts fully transparent, unlike the two falls above, and shows only once
    // something raises this alpha.
    storm.material.tintColor.a = 0;
}

void addFrost(Object& root) {
    // The cover hangs from the camera, not from the root, so it stays in the same place on the
    // screen as the pair climbs.
    Object& cover = Utility::CamTr()->addChild("Ice cover", zAxis * 10);
    auto& frost = attachSprite(cover, "snow/frost",
                               {.width = 28, .height = 12, .color = iceBlue, .layer = SortingLayer::Foreground});
    frost.material.masked = true;
    cover.add<IceCMask>();
    cover.add<IceCover>();

    Object& motes = addCameraRider(root, "Wind-turned motes", -10);
    auto& sparks = attachFlakes(motes, {220, 30, 260}, 30, {0.4, 0.9});
    sparks.startColor = amber;
    sparks.startSpeed = -22;
    sparks.stretch = 0.1f;
    motes.add<EnergyPoolDirection>();
}

// With a lifetime of 3, the velocity sets the reach: 40 carries a streak about 120 units, 55 about
// 165. The rate of 14 is a default that a caller may raise through the returned system.
ParticleSystem& attachDraught(Object& object, Vec3 box, Vec3 velocity) {
    auto& draught = attachFlakes(object, box, 14, {0.6, 1}, "snow/ray");
    draught.startVelocity = velocity;
    draught.startLifetime = 3;
    draught.stretch = 0.3f;
    return draught;
}

void addWinds(Object& root) {
    addWindDirector(root);
    auto& generator = root.addChild("WindGenerator").add<WindGenerator>();
    generator.windTrailPrefab = windStreak();
    generator.windSheildTr = root.addChild("Shield").setLocalEuler(facingPlay);
    addBow(generator.windSheildTr, "snow/wind_band", 5, 14, 5, 3).material.color.a = 0.35f;
    // The first two gusts fall within the ice cover's stretch, the third between the first and
    // second circles.
    for (const float z : {2080, 2300, 2880}) addCue(root, z, [] { WindGenerator::StartBlowing(0.5f); });

    Object& crosswind = root.addChild("Crosswind", beside(0, 2190));
    attachDraught(crosswind, {600, 10, 40}, xAxis * 40).rate = 60;
    crosswind.add<BlowingWinds>();
    attachDraught(root.addChild("Rising wind"), {40, 10, 0}, zAxis * 55).object().add<RisingWind>();
}

/// It lights as the pair comes up to it.
NewSnowActivateStar& addOlderSymbol(Object& root, float circle) {
    // For the circle at 2750 the symbol stands at 2820 and its cue at 2798, so it is lit just
    // before the pair reaches it.
    const Vec3 at = beside(0, circle + 70, 10);
    Object& object = addSprite(root, "Symbol", "snow/symbol",
                               {.at = at, .width = 34, .color = paleGold.withAlpha(0.3f), .blend = Blend::Additive})
                         .object();
    addSymbolHalo(object, 10, 0.45f);
    auto& symbol = object.add<NewSnowActivateStar>();
    addCue(root, at.z - 22, [symbol = Ref(symbol)] { symbol->SnowActivated = true; });
    return symbol;
}

void addOlderClimb(Object& root) {
    addOlderSymbol(root, circles[0]).SnowLevelPart1 = true;
    addOlderSymbol(root, circles[1]).SnowLevelPart2 = true;
    addOlderSymbol(root, circles[2]).LastStair = true;

    Object& lower = addStairStone(root, "Floor", beside(-8, circles[2] + 10)).object();
    lower.add<LastSnowFloorMark1>();
    lower.add<SnowStairSpin>();
    Object& upper = addStairStone(root, "Floor", beside(6, circles[2] + 38)).object();
    upper.add<LastSnowFloorMark2>();
    upper.add<SnowStairSpin1>();

    // Star A's position is read when the cue runs, not while the level is built, so the new star
    // appears 10 below wherever star A is then.
    addCue(root, stormStart, [] {
        snowStar().copy(starA().position() - zAxis * 10).get<SnowStarAI>().myState = SnowStarAI::STATE::TO_LIFT;
    });
}

// The pivot is at the top edge, so the pillar hangs from 3120 down to 2420. Stone and ice share
// one look and therefore cover each other exactly. The cue at 3010 lies 110 below the top.
void addOlderAvalanche(Object& root) {
    constexpr float height = 700, top = 3120;
    const SpriteLook look{
        .at = beside(110, top, 210), .height = height, .layer = SortingLayer::Background, .pivot = {0.5, 1}};
    addSprite(root, "Pillar", "snow/pillar", look);
    auto& ice = addSprite(root, "Ice", "snow/pillar_ice", look);
    ice.material.masked = true;
    Object& body = ice.object().addChild("Avalanche", {0, 3, -20});
    attachAvalancheSnow(body, 80);
    addCue(root, top - 110, [avalanche = Ref(body.add<AvalancheTest>())] { avalanche->start = true; });
}

}  // namespace

void buildOldSnow(Object& root) {
    addGame(root);
    addSky(root, {{start, {{0, rgb(0x657c98)}, {1, rgb(0x26364f)}}}});
    // The mountains are laid out at the main climb's heights, so the whole group is shifted until
    // that climb's storm start falls on this level's start.
    addMountains(root.addChild("Mountains")).move(zAxis * (start - world::stormStart));
    addBackdrop(root, "Haze", "common/haze",
                {.depth = 300, .tileWidth = 900, .colorAt = {{0, rgb(0x8098b8, 0.6f)}}, .drift = {-9, 0}});
    addSnow(root);
    addFrost(root);
    addWinds(root);
    addOlderClimb(root);
    addOlderAvalanche(root);
}

}  // namespace lirrow::snow
