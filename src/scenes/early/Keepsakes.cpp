// The oldest keyboard pieces: the title from which a meteor falls, the two-star level with its storm gates, the
// edition made for one person, and the developers' bench.

#include "chapters/light/city/SubLevels.h"
#include "core/audio/ListenerManager.h"
#include "core/scenery/Followers.h"
#include "core/scenery/Turning.h"
#include "core/shared_state/EarlyGame.h"
#include "legacy/early_level/CharMove.h"
#include "legacy/early_level/Gates.h"
#include "legacy/early_level/TitleIntro.h"
#include "legacy/private_edition/DragControl.h"
#include "legacy/private_edition/Story.h"
#include "legacy/private_edition/Surroundings.h"
#include "legacy/prototypes/DeveloperTests.h"
#include "legacy/prototypes/Pieces.h"
#include "scenes/early/EarlyScenes.h"
#include "scenes/early/Lands.h"
#include "scenes/early/Pieces.h"
#include "scenes/lights/Lights.h"
#include "scenes/main/Game.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow::early {
namespace {

constexpr float aScale = 2, bScale = 1.55f;

Object& addFlatCamera(Object& parent, Vec3 at, float size) {
    Object& camera = addCamera(parent, at);
    auto& lens = camera.get<Camera>();
    lens.orthographic = true;
    lens.orthographicSize = size;
    camera.add<ListenerManager>();
    return camera;
}

/// A light that bobs where it waits, and sparkles away upward once star B has come for it.
void addSmallLight(Object& root, Vec3 at, Color color) {
    Object& light = addChargedStarBody(root, at, color);
    light.setName("SmallLight");
    light.get<AudioSource>().clip = "sounds/collect";
    light.add<NewCollect>();
}

/// One of the clouds of a gate: it rains once the gate is open.
void addGateCloud(Object& gate, float x) {
    addRainCloud(gate, "Cloud", {x, 0, 0}, {{46, 12}, "city/storm_cloud_1", rgb(0x8a7ca8, 0.7f)});
}

/// A light that both stars must reach together. It rises away, and opens the gate above it as it passes.
void addKey(Object& root, Vec3 at, Ref<Object> gate) {
    Object& light = addChargedStarBody(root, at, amber);
    light.setName("Key");
    light.get<AudioSource>().clip = "sounds/collect";
    light.add<Collectable>().collectDistance = 10;
    light.add<LevelClear>().gates = {gate};
    addSprite(light, "Ring", "common/ring", {.width = 7, .color = amber, .blend = Blend::Additive});
}

Object& addGate(Object& root, float z) {
    Object& gate = root.addChild("Gate", zAxis * z);
    for (const float x : {-90, -45, 0, 45, 90}) addGateCloud(gate, x);
    auto& gating = gate.add<LevelGating>();
    gating.char1 = Utility::GetATr();
    gating.char2 = Utility::GetBTr();
    return gate;
}

CharMove& letMove(Object& star, Ref<Object> other, Key left, Key right) {
    auto& move = star.add<CharMove>();
    move.otherTr = other;
    move.keyLeft = left;
    move.keyRight = right;
    return move;
}

}  // namespace

/// The companion is lost twice on the way up, and a new one waits ahead each time; the credits end in a birthday wish.
void buildKeepsake(Object& root) {
    constexpr float top = 1300;
    root.addChild("GameController").add<Global>();
    Object& camera = addFlatCamera(root, {0, 60, 0}, CameraMove::smallestSize);
    addDawnClouds(root, top);
    auto& follower = camera.add<CameraMove>();
    follower.char1 = addPlayer(root, "Char1", {-3, 0, 4}, aScale, golden.a, starALayer);
    // Only star A is tagged, so that the credits follow its height.
    follower.char2 = addStar(root, "Char2", {0, 0, 4}, bScale, golden.b);
    addServices(root);

    auto& control = root.addChild("DragControl").add<DragControl>();
    control.aTr = Utility::GetATr();
    control.bTr = Utility::GetBTr();

    Object& words = root.addChild("Words");
    words.add<TutorialforKest>().TutoFont = lettering;
    words.add<CreditsforKest>().starFont = lettering;
    for (const Vec3 at : windingWay({25, 330}, 40, 6)) addSmallLight(root, at + Vec3{0, 0.1, 0}, frost);
    addLoop(root.addChild("Music"), "music/music_box", 0.8f);
}

/// A key lets the meteor fall from the title, through white and black, into the game.
void buildMeteorTitle(Object& root) {
    addSky(root, {skyAt(-400, 0x050818, 0x070a1e, 0x02030c), skyAt(40, 0x18204a, 0x0c1030, 0x04061a)});
    Object& rig = root.addChild("Follower", {0, 1, 10});
    rig.add<FollowStar>();
    Object& camera = addFlatCamera(rig, {0, 59, 0}, 16);
    addLoop(camera, "music/night_piano", 0.8f);
    addServices(root);

    Object& meteor = root.addChild("fallingLirrowMeteor", {0, 0, 10});
    addGlow(meteor, "Glow", 9, rgb(0xffb070, 0.7f));
    addSprite(meteor, "Rock", "meteors/rock_2", {.width = 2.4f, .order = 1}).object().add<Spinning>();
    auto& tail = attachSparks(meteor.addChild("Tail"), rgb(0xff9a60, 0.5f));
    tail.rate = 50;
    tail.startSize = {1, 2};
    addLoop(meteor, "sounds/lake_night", 0.6f);
    auto& start = meteor.add<GameStart>();
    start.starFont = lettering;
    start.Black = blackPicture();

    addSprite(root, "Title", "menus/logo_en", {.at = {0, 1, 20}, .width = 22});
    addSprite(root, "Title2", "menus/logo_cn", {.at = {0, 1, 15}, .width = 11});
    addSprite(root, "Credits", "menus/rule", {.at = {0, 1, 1}, .width = 14, .color = white.withAlpha(0.6f)});

    auto& companion = addSprite(root, "FinalMeteor", "meteors/rock_4", {.at = {8, 0, 4}, .width = 1.6f});
    companion.object().add<FinalMenuMeteor>().myChar = meteor;
    for (const float x : {-14, -5, 11}) {
        addGlow(root, "FallingStar", 1.5f, rgb(0xcfe4ff, 0.8f), {x, 0, 24 + x}).object().add<FallingStar>();
    }
    auto& clouds = addSprite(root, "CloudPlane", "speeding/night_cloud_1",
                             {.at = {0, 2, -6}, .width = 60, .color = rgb(0x4a5a88, 0.9f)});
    clouds.object().add<Planefollow>().mychar = meteor;
}

/// Storm lines ground both stars until a key light has opened them; past the end line the stars spiral and merge.
void buildStormGates(Object& root) {
    constexpr float top = 760;
    Object& holder = addStage(root, moonlit);
    addRuinedSky(root, top + 300);
    letMove(Utility::GetATr(), Utility::GetBTr(), Key::Left, Key::Right).primaryChar = true;
    letMove(Utility::GetBTr(), Utility::GetATr(), Key::A, Key::D);
    for (const float z : {180, 380, 580}) {
        Object& gate = addGate(root, z);
        addKey(root, {z / 12 - 20, 0, z - 40}, gate);
        root.addChild("CheckPoint", zAxis * (z + 30)).add<CheckPoint>();
    }
    root.addChild("EndLine", zAxis * top).add<EndLine>().char1 = Utility::GetATr();
    addLoop(holder.addChild("Music"), "music/early_fly_1", 0.8f);
}

/// Odds and ends that the developers tried: a light after the mouse, beams between buildings, a grab of the screen
/// (the key P), and two stars flying on with energy between them. The bench goes along with them.
void buildWorkbench(Object& root) {
    addLakeside(root, 400);
    Object& camera = addCamera(root, {0, 70, 30});
    addServices(root);
    auto& flight = root.addChild("EndingTest").add<EndingTest>();
    flight.aTr = addPlayer(root, "Char1", {-6, 0, 14}, aScale, moonlit.a, starALayer);
    flight.bTr = addPlayer(root, "Char2", {6, 0, 14}, bScale, moonlit.b, starBLayer);
    Object& bench = root.addChild("Bench");
    for (Object* rider : {&camera, &bench}) {
        auto& rideAlong = rider->add<LockRelativePos>();
        rideAlong.targetTr = flight.bTr;
        rideAlong.lockZ = true;
    }

    auto& grabber = camera.add<TestSaveImage>();
    grabber.display = "menus/viewfinder";
    grabber.mytester = addSprite(bench, "Tester", "common/white", {.at = {44, 2, 48}, .width = 14}).object();
    addGlow(bench, "Mouse", 6, rgb(0xffe0a0, 0.9f), {0, 0, 30}).object().add<Prototype_2>();
    addSprite(bench, "Eraser", "common/glow", {.at = {-44, 1, 48}, .width = 12}).object().add<TestEraser>();

    Object& tower =
        addSprite(bench, "Building", "city/spire", {.at = {-52, 3, -6}, .width = 5, .pivot = foot}).object();
    tower.add<Level3SublevelManager>();
    auto& beams = tower.addChild("Beams", {0, 0, 20}).add<TestArchitectureBeam>();
    for (const float x : {40, 56}) {
        beams.nextBuildings.push_back(
            addSprite(bench, "Building", "city/turret", {.at = {x, 3, -6}, .width = 5, .pivot = foot}).object());
    }

    auto& mirrors = bench.add<MirrorStars>();
    mirrors.aTr = flight.aTr;
    mirrors.bTr = flight.bTr;
    mirrors.aTr2 = addStar(bench, "Char1_2", {-6, 0, 0}, aScale, moonlit.a.withAlpha(0.3f));
    mirrors.bTr2 = addStar(bench, "Char2_2", {6, 0, 0}, bScale, moonlit.b.withAlpha(0.3f));
}

}  // namespace lirrow::early
