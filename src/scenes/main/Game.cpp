/*
 * Puts together what a playable scene needs under one root: named marks, the pair of stars, the
 * camera, shared services and the controller. Parts find each other by name or by type, so the
 * order in addPairGame matters: the marks must exist before the controller collects its stages,
 * and the camera before addServices hangs the lightning on it. Marks are bare objects whose
 * position is their whole content.
 */
#include "scenes/main/Game.h"

#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/effects/FadeEffect.h"
#include "core/effects/lightening.h"
#include "core/flow/GameController.h"
#include "core/flow/SlowModManager.h"
#include "core/pair/CharacterManager.h"
#include "core/pair/StarComponents.h"
#include "core/pair/VirtualJoystickInput.h"
#include "core/pool/DelayedDestroy.h"
#include "engine/render/Camera.h"
#include "scenes/World.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/Stars.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

using namespace world;

// The place is a height for stages and heights, but an x for walls; addMarks decides which by the
// table it reads.
struct Mark {
    const char* name;
    float place;
};

/// The pair's controller knows these by their order.
constexpr Mark stageMarks[] = {
    {"StageI-II", stageII}, {"StageII-III", stageIII}, {"StageIII-IV", stageIV},
    {"StageIV-V", stageV},  {"StageV-VI", stageVI},
};

// Some heights carry two names, such as Circle3FallingMark and SnowCircleFallingMark, and
// Lv4ToLv5Mark stands level with StageV-VI. Moving the shared constant moves both. Unlike the
// stages above, these are not read by position in the table here.
constexpr Mark heights[] = {
    {"Lv2Mark", gateLights},
    {"Lv2SoundStartMark", mistStart},
    {"Lv2SoundMark1", lv2SoundMarks[0]},
    {"Lv2SoundMark2", lv2SoundMarks[1]},
    {"Lv2SoundMark3", lv2SoundMarks[2]},
    {"Lv2SoundMark4", lv2SoundMarks[3]},
    {"Lv2ToLv3Mark", lv2ToLv3},
    {"Lv5LoadingMark", lv5Loading},
    {"Lv3ToLv4Mark", lv3ToLv4},
    {"StormStartMark", stormStart},
    {"Circle1Mark", circle1},
    {"Circle2Mark", circle2},
    {"Circle3Mark", circle3},
    {"Circle3FallingMark", snowFalling},
    {"SnowCircleFallingMark", snowFalling},
    {"StormEndMark", stormEnd},
    {"SnowPillarCenterMark", snowPillarTop},
    {"SnowPillarTop", snowPillarTop},
    {"Lv4ToLv5Mark", stageVI},
    {"AsteroidMark", asteroids},
    {"BurningMark1", burningMarks[0]},
    {"BurningMark2", burningMarks[1]},
    {"BurningMark3", burningMarks[2]},
    {"bTrBreakingPoint", breakingPoint},
    {"DeathMark", death},
    {"EndToFadeMark", endToFade},
    {"EndTowerTop", endTowerTop},
};

/// The music spells the lake's walls without the underscore.
constexpr Mark walls[] = {
    {"Lv1_LeftBoundary", lakeLeft}, {"Lv1_RightBoundary", lakeRight},  //
    {"Lv1LeftBoundary", lakeLeft},  {"Lv1RightBoundary", lakeRight},   //
    {"Lv3_LeftBoundary", cityLeft}, {"Lv3_RightBoundary", cityRight},  //
    {"Lv5_LeftBoundary", skyLeft},  {"Lv5_RightBoundary", skyRight},
};

void addCameraRig(Object& root, float x) {
    Object& camera = addCamera(root, {x, 100, 15});
    camera.add<MotionBlur>().setEnabled(false);
    auto& rig = camera.add<CameraManager>();
    // Both curves run from 0 to 1, but Z lags behind Y: halfway along it has reached 0.12 against
    // 0.3, and catches up only at the end.
    rig.endCurveY = {{0, 0}, {0.25, 0.06f}, {0.5, 0.3f}, {0.75, 0.68f}, {1, 1}};
    rig.endCurveZ = {{0, 0}, {0.25, 0.01f}, {0.5, 0.12f}, {0.75, 0.45f}, {1, 1}};
}

void addLightning(Object& camera) {
    Object& lightning = camera.addChild("Lightning", {0, 0, 1});
    // A child of the camera, so the white sheet travels with the view, and its high order lifts it
    // over the rest of the foreground.
    attachSprite(lightning, "common/white",
                 {.width = 8, .height = 4, .layer = SortingLayer::Foreground, .order = 1000});
    addSoundContainer(lightning, "Container_Thunder", "sounds/thunder", 4).object().setTag("Container_Thunder");
    lightning.add<lightening>();
}

}  // namespace

Object& addPairGame(Object& root, StartingPlaces places) {
    addMarks(root);
    addStars(root, places.a, places.b);
    addCameraRig(root, places.a.x);
    addServices(root);

    Object& controller = root.addChild("GameController");
    controller.add<GameController>().dynamicLoadingOn = false;
    controller.add<SlowModManager>();
    controller.add<VirtualJoystickInput>();
    auto& pair = controller.add<CharacterManager>();
    // The size of the controller's array drives the loop, so stageMarks needs at least that many
    // entries, in the order of the stages. Each name is then looked up under Marks.
    for (std::size_t i = 0; i < pair.stageMark.size(); ++i)
        pair.stageMark[i] = root.child("Marks").child(stageMarks[i].name);
    pair.NormalMat = stardust();
    pair.SnowMat = snowdust();
    controller.add<FixCharYPos>();
    return controller;
}

void addMarks(Object& root) {
    Object& marks = root.addChild("Marks");
    for (const auto& [name, z] : stageMarks) marks.addChild(name, {centreX, 0, z});
    for (const auto& [name, z] : heights) marks.addChild(name, {centreX, 0, z});
    // Walls stand at height 0, since only their x carries meaning.
    for (const auto& [name, x] : walls) marks.addChild(name, {x, 0, 0});
}

void addServices(Object& root) {
    Object& services = root.addChild("Services");
    services.addChild("PoolManager").add<PoolManager>();
    services.addChild("DelayedDestroy").add<DelayedDestroy>();
    services.addChild("FadeEffect").add<FadeEffect>().fadeTexture = "common/white";
    services.addChild("EnergyFlow").add<EmitEnergyFlow>().parPrefab = energyParticle();
    // Searches the root for a camera, so anyone calling addServices separately must have added one
    // beforehand.
    addLightning(root.getInChildren<Camera>().object());
}

}  // namespace lirrow
