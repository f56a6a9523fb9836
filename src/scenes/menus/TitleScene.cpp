/*
 * Builds the title scene: the camera over the tower with its flight, the skip button, the sounds
 * and the menu. The menu's blend and the camera's "Pages" state belong together, so the view moves
 * along a path as the pages go by, until a trigger starts the zoom that ends in loading the game.
 * `addStage` has to run before `addMenu`, since it creates the manager and the camera animator
 * that the menu is given. Both public builders make the same scene and differ only in the number
 * of taps.
 */
#include "core/audio/ListenerManager.h"
#include "core/effects/FadeEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextRenderer.h"
#include "menus/KeyFocus.h"
#include "menus/title/Decorations.h"
#include "menus/title/MenuAudioManager.h"
#include "scenes/Journey.h"
#include "scenes/World.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/Title.h"
#include "scenes/menus/Widgets.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

using namespace widgets;

constexpr Vec3 towerTop{world::centreX, 0, world::endTowerTop};
constexpr float zoomLength = 5, closestHeight = 80;

/// Where the camera stands, from the tower's top, as the pages go by.
Path viewByBlend() {
    // The keys are blend values, the points offsets from the camera rig. The opening point lies
    // between keys 2 and 3, straight in line with the tower's top.
    return Path::eased({{-1, {-235, 400, -70}},
                        {0, {-185, 320, -95}},
                        {1, {0, 290, -70}},
                        {2, {0, 260, 0}},
                        {iOSMenuManager::openingBlend, {0, 250, 0}},
                        {3, {25, 330, 205}},
                        {4, {-25, 330, 215}},
                        {5, {0, 350, 230}}});
}

Animator& addCameraAnimation(Object& camera, CamFollowStarFall& follower) {
    auto& animator = camera.add<Animator>();
    auto& relay = camera.add<TriggerLoading>();
    const Path view = viewByBlend();

    AnimationState& pages = animator.addState("Pages").moves(camera, view);
    pages.posedBy = "Blend";
    // The star is in the scene underneath, which comes later than this one.
    pages.pose([&follower](float) { follower.setEnabled(TitleChoice::gameStarted); });

    animator.addState("ZoomIn", zoomLength)
        .moves(camera, Path::eased({{0, view(iOSMenuManager::openingBlend)}, {zoomLength, yAxis * closestHeight}}))
        .event(zoomLength, [&relay] { relay.LoadGame(); });
    animator.addTransition("Pages", "ZoomIn", When::triggered("ZoomIn"));
    return animator;
}

/// Far behind the tower, in a space so large that it starts above the view and ends below it.
void addShootingStar(Object& rig) {
    Object& space = rig.addChild("ShootingStars", {0, -700, 560}).setLocalScale({34, 1, 26});
    // The position is in the scaled space: {24, 0, 19} becomes 816 across and 494 up from the
    // space's origin.
    Object& meteor = space.addChild("Meteor", {24, 0, 19});
    meteor.add<MenuMeteor>();
    auto& trail = meteor.add<TrailRenderer>();
    trail.material = {.picture = "common/streak", .blend = Blend::Additive};
    trail.sortingLayer = SortingLayer::MidgroundDeep;
    trail.time = 0.3f;
    trail.width = {{0, 1}, {0.05, 7}, {1, 1}};
    trail.color = {{0, gold.withAlpha(0.5f)}, {1, gold.withAlpha(0)}};
}

void addUnlockLogo(Object& camera) {
    // As a child of the camera, the logo keeps its place in the view while the camera moves.
    Object& logo = camera.addChild("UnlockLogo", {31, 22, 50});
    attachSprite(logo, "menus/studio", {.width = 9, .color = gold, .layer = SortingLayer::Foreground});
    auto& name = logo.addChild("Name", {0, -5.5, 0}).add<TextRenderer>();
    name.text = "BRENMOOR";
    name.style = {.size = 1.4f, .letterSpacing = 0.25f};
    name.sortingLayer = SortingLayer::Foreground;
    logo.add<BrenmoorCheatCodeLogo>();
}

void addMenu(Object& canvas, TitleScreenManager& manager, title::Taps taps) {
    Object& mask = canvas.addChild("BlackMask");
    mask.add<TitleBlackMask>().myIMG = attachCover(mask, night.withAlpha(0.7f), "common/vignette");

    auto& menu = addGroup(canvas, "Menu").object().add<iOSMenuManager>();
    // Copied here, so the manager must have its animator by now.
    menu.camAnimator = manager.camAnimator;
    title::addPages(menu, taps);
}

void addSkipButton(Object& root, TitleScreenManager& manager) {
    Object& canvas = addCanvas(root, "OpeningCanvas", 1);
    canvas.get<Canvas>().takesKeyFocus = false;
    // Inactive at first; the manager gets the object so that it can bring it in later.
    Object& skip = addAnchored(canvas, "Skip", {1, 0}, {-64, 60}).setActive(false);
    addIconButton(skip, "skip", [&manager] { manager.StartNow(); });
    skip.add<ConfirmShortcut>();
    manager.skipGO = skip;

    // It takes no press until it has appeared, least of all the one that began the game.
    auto& group = skip.add<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    skip.add<Animator>().addState("Appear", 3).track(Curve::eased({{1, 0}, {3, 1}}), [&group](float alpha) {
        group.alpha = alpha;
        // Alpha is 0 until 1 and rises to full at 3, so presses count as soon as the button begins
        // to show.
        group.interactable = alpha > 0;
    });
}

void addTouchTitle(Object& root, title::Taps taps) {
    TitleScreenManager& manager = title::addStage(root);
    addUnlockLogo(manager.camAnimator->object());
    addTitleSounds(root.addChild("MenuAudio").add<MenuAudioManager>().object());
    addMenu(addCanvas(root, "Canvas"), manager, taps);
}

}  // namespace

bool title::liesBehindWords(Vec3 offset) {
    constexpr Rect wordsOnCanvas{-420, -295, 580, 285};
    // The point as seen from the cover's camera position. The tower's top itself, offset zero,
    // gives {185, -320, 95}.
    const Vec3 seen = offset - viewByBlend()(0);
    // Canvas units per unit of sideways distance over depth, for a view 60 degrees high: half the
    // canvas height matches the tangent of 30 degrees.
    const float unitsPerSlope = Canvas::designSize.y / 2 / std::tan(toRadians(30));
    // Dividing by `-seen.y` needs a point in front of the camera, with `offset.y` below 320. At
    // 320 it would divide by zero.
    return wordsOnCanvas.contains(Vec2{seen.x, seen.z} * (unitsPerSlope / -seen.y));
}

TitleScreenManager& title::addStage(Object& root) {
    addSaveData(root);
    Object& rig = root.addChild("CameraRig", towerTop);
    // The follower moves the rig and the animation moves the camera within it, so the two
    // movements add up instead of overwriting each other.
    auto& follower = rig.add<CamFollowStarFall>();
    follower.lerpRate = 1.5f;
    follower.setEnabled(false);

    // The camera starts at the point for blend 0, the same one `liesBehindWords` measures from.
    Object& camera = addCamera(rig, viewByBlend()(0));
    camera.add<FadeEffect>();
    camera.add<ListenerManager>();
    addShootingStar(rig);
    addMotes(rig, {-60, 0, 60}, 9);

    auto& manager = root.addChild("Manager").add<TitleScreenManager>();
    manager.camAnimator = addCameraAnimation(camera, follower);
    addSkipButton(root, manager);
    return manager;
}

void buildTitle(Object& root) { addTouchTitle(root, title::Taps::Two); }

void buildOneTapTitle(Object& root) { addTouchTitle(root, title::Taps::One); }

}  // namespace lirrow
