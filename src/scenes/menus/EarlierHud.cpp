/*
 * Builds two scenes with the pair on a bare lake at night. One has the on-screen buttons, steering
 * arrows and tapping fingers; the other has pictures of keys, side boundaries and a light that
 * points to the end. Both start with addLakeGame, because what follows looks up the stars and the
 * camera that it makes. Both also end at the same line of light at exitHeight, where each scene
 * attaches its own ending, and the second scene measures its goal, hint and boundaries from that
 * height.
 */
#include "chapters/light/checkpoints/EndHInt.h"
#include "chapters/light/checkpoints/HintCollect.h"
#include "core/Utility.h"
#include "core/audio/ListenerManager.h"
#include "engine/physics/Collider.h"
#include "menus/demo/Exits.h"
#include "menus/hud/ArrowHints.h"
#include "menus/hud/ScreenButtons.h"
#include "menus/pause/iOS_InGameMenu.h"
#include "scenes/lake/Lake.h"
#include "scenes/main/Game.h"
#include "scenes/menus/Hud.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/Widgets.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

using namespace widgets;

constexpr float exitHeight = 260;

/// The pair on a bare lake. Returns the camera.
Object& addLakeGame(Object& root) {
    addSaveData(root);
    addPairGame(root);
    addSoundBank(root);
    addLoop(root.addChild("Music"), "music/night_piano");
    Object& scenery = root.addChild("Lake");
    addSky(root, {{0, {{0.5, rgb(0x0b3560)}, {1, rgb(0x040c28)}}}});
    lake::addNight(scenery);
    lake::addWater(scenery);
    lake::addIslands(scenery);
    // The camera comes with addPairGame, so it can be fetched only after that call. The listener's
    // own object is the camera, which is what the caller gets.
    return Utility::CamTr()->add<ListenerManager>().object();
}

void addKeyboardPause(Object& root, Object& camera) {
    // The behaviours below are matched to these labels by position: 0 continues, 1 goes back to
    // the title, 2 quits. Reordering the labels means reordering them as well.
    ManuManager& menu = addKeyboardMenu(camera, 0, 8, {"continue", "to_title", "quit"});
    menu.isInGameMenu = true;
    menu.Options.at(0)->add<Continue>();
    menu.Options.at(1)->add<BackToMenu>();
    menu.Options.at(2)->add<Quit>();
    addSprite(menu.object(), "Dark", "common/white",
              {.width = 300, .color = night.withAlpha(0.7f), .layer = SortingLayer::Foreground, .order = 9});
    // The toggle sits on an object of its own, outside the menu, so that it stays active while the
    // menu is switched off. The menu starts that way.
    root.addChild("MenuToggle").add<InGameMenuTog>().InGameMenu = menu.object().setActive(false);
}

void addScreenButtons(Object& root, Object& camera) {
    auto& pause = camera.addChild("Pause", {32, 24, 50}).add<iOS_PauseAndContinue>();
    pause.pauseButton = "menus/icon_pause";
    pause.continueButton = "menus/icon_play";
    camera.addChild("Restart", {-32, 24, 50}).add<iOS_Restart>().myTextureDefualt = "menus/icon_home";

    Object& canvas = addCanvas(root, "Hud");
    // This canvas is up during the whole of play, so it must not claim the keys.
    canvas.get<Canvas>().takesKeyFocus = false;
    auto& music = addAnchored(canvas, "Music", {0.5, 1}, {0, -52}).add<iOS_MusicButton>();
    // Capturing by reference holds here, because the name refers to the component itself, which
    // sits on the same object as the button and outlives this function.
    attachButton(music.object(), {68, 68}, [&music] { music.TogMusic(); });
    music.musicOnGO = addImage(music.object(), "menus/icon_music_off", 58, white.withAlpha(0.3f)).object();
    music.musicOffGO = addImage(music.object(), "menus/icon_music_on", 58, white.withAlpha(0.3f)).object();
}

SpriteRenderer& addSign(Object& parent, Picture picture, Vec3 at, float width) {
    return addSprite(parent, "Sign", picture, {.at = at, .width = width, .layer = SortingLayer::Foreground});
}

void addSideArrows(Object& camera) {
    for (const bool isLeft : {true, false}) {
        Object& object = camera.addChild("Arrow", {isLeft ? -32 : 32, -18, 50}).setRotation({});
        auto& arrow = object.add<iOSArrowIndependent>();
        arrow.isLeft = isLeft;
        arrow.showHeight = hud::hintHeight;
        arrow.mySprite = {addSign(object, isLeft ? "menus/steer_left" : "menus/steer_right", {}, 10)};
    }
}

void addTappingFingers(Object& root) {
    auto& fingers = root.addChild("Fingers").add<iOS_ControlUI>();
    const Vec3 low{0, 0, -21};
    // Both signs lie in the same place, 21 below the origin. The left one comes first in the list.
    fingers.mySprites = {addSign(fingers.object(), "menus/tap_left", low, 16),
                         addSign(fingers.object(), "menus/tap_right", low, 16)};
}

/// A line of light across the sky, where the level ends.
Object& addFinishLine(Object& root) {
    // The line reaches 600 to either side, far past the boundaries at -200 and 230, so its ends
    // lie well outside the passage.
    return addSprite(root, "Exit", "common/streak",
                     {.at = {0, 0, exitHeight},
                      .width = 1200,
                      .height = 8,
                      .color = gold.withAlpha(0.6f),
                      .blend = Blend::Additive})
        .object();
}

/// A star somewhere on that line, and a light on the screen's edge that points to it once the pair is under way.
void addEndHint(Object& root) {
    // The star hangs under a holder because the pointer below is given the holder, not the star
    // itself.
    Object& goals = root.addChild("Goals");
    addGlow(goals, "EndStar", 40, gold, zAxis * exitHeight).object().add<EndHintRandomizer>();

    auto& pointer = root.addChild("EndPointer").add<HintCollect>();
    pointer.myplayer = Utility::GetATr();
    pointer.mylens = addGlow(pointer.object(), "Lens", 24, gold.withAlpha(0));
    pointer.starParent = goals;
    // The pointer starts disabled and its lens clear, so at first nothing points to the end.
    // EndHInt below is given this object along with star B.
    pointer.setEnabled(false);

    // A quarter of the way to the line, at z = 65. Star B starts at z = 0, so it has yet to come
    // this far.
    auto& hint = root.addChild("EndHint", zAxis * exitHeight / 4).add<EndHInt>();
    hint.endHint = pointer.object();
    hint.bTr = Utility::GetBTr();
}

void addEdge(Object& root, float x) {
    // Centred at z = 130 and stretched by 520, a shape of unit length runs from -130 to 390. It
    // overshoots both the start and the line at 260, so the boundary does not stop short of
    // either.
    Object& edge = root.addChild("Boundary", {x, 0, exitHeight / 2}).setLocalScale({4, 10, exitHeight * 2});
    edge.add<MeshRenderer>().mesh = Mesh::quad({1, 1});
    edge.add<BoxCollider>();
    edge.add<abstractBoundary>();
}

}  // namespace

void buildEarlierHud(Object& root) {
    Object& camera = addLakeGame(root);
    addKeyboardPause(root, camera);
    addScreenButtons(root, camera);
    addSideArrows(camera);
    addTappingFingers(root);
    addFinishLine(root).add<Ending>().cameraTr = camera;
}

void buildEarlierExits(Object& root) {
    // addLakeGame runs first, as the argument, so the stars already exist for the lookups below.
    addKeyboardPause(root, addLakeGame(root));
    auto& keys = root.addChild("Keys").add<MinimalismControl>();
    keys.playerTr = Utility::GetATr();
    keys.controlTexture = "menus/keys_arrows";

    // This is star B's default starting place, so the letters, drawn 7 below, lie under the second
    // star.
    auto& second = root.addChild("SecondPlayerKeys", {15, 0, 0}).add<iOS_ControlUIButton>();
    second.isPlayer2 = true;
    second.showHeight = hud::hintHeight;
    second.mySprite = {hud::addHintPicture(second.object(), "menus/keys_letters")};

    addEndHint(root);
    for (const float x : {-200, 230}) addEdge(root, x);
    auto& exit = addFinishLine(root).add<EndAndBackToMainScenePlaceHolder>();
    exit.bTr = Utility::GetBTr();
    exit.fadeTexture = "common/white";
}

}  // namespace lirrow
