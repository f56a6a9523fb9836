/*
 * Puts over the journey what a player reads and touches. addFrontEnd gives a phone its touch
 * overlays and other platforms pictures of keys in the world, then adds the flying lesson, the
 * pause menu, the logs and, in a demonstration build, its end. The touch overlays come in six
 * sets, one for each pairing of player count and control scheme, and each set is marked with its
 * pairing so that the right one can be told from the rest.
 */
#include "engine/system/Application.h"
#include "menus/KeyFocus.h"
#include "menus/demo/DemoEnds.h"
#include "menus/hud/ArrowHints.h"
#include "menus/hud/FlyHintManager.h"
#include "menus/hud/TouchOverlays.h"
#include "menus/logs/PlayTime.h"
#include "scenes/menus/Hud.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/Widgets.h"

namespace lirrow {
namespace {

using namespace widgets;
using Scheme = CharacterManager::iOS_CONTROL_SCHEME;

// The component sits on the outer object and the pictures go under an inner one, which is listed
// as its child and returned for filling. The pictures can thus be switched off without switching
// off the component.
Object& addOverlaySet(Object& canvas, bool twoPlayers, Scheme scheme) {
    auto& set = canvas.addChild("OverlaySet").add<iOS_ControlAutoDisable>();
    set.twoplayerMode = twoPlayers;
    set.iOScontrolScheme = scheme;
    return set.myChildren.emplace_back(set.object().addChild("Overlays"));
}

/// A player's two zones, by shares of the window. The second player's signs are smaller, like star B.
void addZones(Object& set, bool is2P, float leftX, float rightX, float y) {
    // Shares are counted from the lower left corner, so a larger y is higher up the window.
    for (const bool isLeft : {true, false}) {
        Object& zone = addAnchored(set, "Zone", {isLeft ? leftX : rightX, y});
        attachImage(zone, isLeft ? "menus/steer_left" : "menus/steer_right", is2P ? 104 : 132);
        auto& button = zone.add<iOS_FollowingButton>();
        button.is2P = is2P;
        button.isLeft = isLeft;
        button.darkAplah = 0.65f;
    }
}

void addJoystick(Object& set, bool is2P, float x) {
    Object& stick = addAnchored(set, "Joystick", {x, 0.16}).setLocalScale(is2P ? 0.85f : 1);
    auto& overlay = stick.add<iOS_JoystickUI>();
    overlay.is2P = is2P;
    overlay.baseIMG = addImage(stick, "menus/stick_base", 200);
    overlay.joystickIMG = addImage(stick, "menus/stick_knob", 84);
    overlay.xOffSet = 40;
}

void addTouchOverlays(Object& canvas) {
    canvas.add<iOSControlUIRefresher>();
    // A lone player's two zones are the same under either split, at a tenth of the width from each
    // edge. There are still two sets, because each is marked with one scheme.
    for (const Scheme split : {Scheme::HORIZONTAL_SPLIT, Scheme::VERTICAL_SPLIT})
        addZones(addOverlaySet(canvas, false, split), false, 0.1f, 0.9f, 0.24f);
    addJoystick(addOverlaySet(canvas, false, Scheme::JOYSTICK), false, 0.82f);

    // One player above the other: the first has the zones at 0.6 of the height, the second those
    // at 0.16.
    Object& rows = addOverlaySet(canvas, true, Scheme::HORIZONTAL_SPLIT);
    addZones(rows, false, 0.1f, 0.9f, 0.6f);
    addZones(rows, true, 0.1f, 0.9f, 0.16f);
    // Side by side: the first player has the right half of the window, the second the left. A zone
    // lies a quarter of its half in from the side: in the half from 0.5 to 1 that gives 0.625 and
    // 0.875.
    Object& strips = addOverlaySet(canvas, true, Scheme::VERTICAL_SPLIT);
    addZones(strips, false, 0.625f, 0.875f, 0.16f);
    addZones(strips, true, 0.125f, 0.375f, 0.16f);
    Object& sticks = addOverlaySet(canvas, true, Scheme::JOYSTICK);
    addJoystick(sticks, false, 0.82f);
    addJoystick(sticks, true, 0.18f);
}

// Fits a component that has a showHeight. The object is returned so that HintForDevice can hold
// one for keys and one for gamepads.
template <class Hint>
Object& addLandingHint(Object& parent, Picture picture) {
    Object& object = parent.addChild("LandingHint");
    hud::addHintPicture(object, picture);
    object.add<Hint>().showHeight = hud::hintHeight;
    return object;
}

void addKeyHints(Object& root) {
    Object& hints = root.addChild("KeyHints");
    auto& choice = hints.add<HintForDevice>();
    choice.keyboardHint = addLandingHint<KeyBoardUI>(hints, "menus/keys_arrows");
    choice.gamepadHint = addLandingHint<PS4UI>(hints, "menus/triggers");

    auto& second = hints.addChild("SecondPlayer").add<ControlUI>();
    choice.secondPlayerHint = second.object();
    second.isPlayer2 = true;
    second.showHeight = hud::hintHeight;
    // addHintPicture puts a picture 7 below its parent. Five more brings this one to 12, clear of
    // the first player's hint, whose parent has the same position.
    hud::addHintPicture(second.object(), "menus/keys_letters").object().move(zAxis * -5);
}

void addFlyHint(Object& canvas) {
    auto& hint = canvas.addChild("FlyHint").add<FlyHintManager>();
    Object& icon = addIconButton(addAnchored(hint.object(), "Icon", {0.5, 1}, {0, -56}), "question",
                                 [&hint] { hint.ClickToText(); });
    icon.add<ConfirmShortcut>();
    // The button's object carries both the picture and the touch area, and the hint is given each
    // of them separately.
    hint.iconIMG = icon.get<Image>();
    hint.touchAreaIMG = icon.get<Button>();

    Object& lesson = addAnchored(hint.object(), "Lesson", {0.5, 1}, {0, -110});
    hint.TextIMG = lesson.add<CanvasGroup>();
    // The height is set by hand, since the one that goes with a width of 900 would follow the
    // picture's proportions.
    addImage(lesson, "menus/shade", 900, night.withAlpha(0.85f), {0, -10}).size.y = 320;
    addImage(lesson, "menus/fly_lesson", 320, white, {0, 16});
    addWords(lesson, words::howToFly, label, {0, -72});
}

void addDemoEnd(Object& root) {
    auto& demo = root.addChild("DemoEnds").add<DemoEnds>();
    demo.object().add<DemoEndsHere>();
    demo.texture = "common/white";
    demo.mySkin = heading;
    demo.waterMarkSkin = {.size = 24, .align = Align::BottomRight, .letterSpacing = 0.2f, .lineSpacing = 2};
}

}  // namespace

// The picture starts clear, so a hint stays unseen until its alpha is raised. Two kinds of layer
// are set here: the sorting layer decides what is drawn over what, while the object's layer is the
// one that screenshots leave out.
SpriteRenderer& hud::addHintPicture(Object& parent, Picture picture) {
    SpriteRenderer& sprite =
        addSprite(parent, "KeyboardArrow", picture,
                  {.at = {0, 0, -7}, .width = 10, .color = white.withAlpha(0), .layer = SortingLayer::Foreground});
    sprite.object().layer = hintLayer;
    return sprite;
}

void addFrontEnd(Object& root) {
    addSaveData(root);
    Object& canvas = addCanvas(root, "Hud");
    // The canvas lies over play all the time, so it leaves the keys alone. The pause menu has a
    // canvas of its own.
    canvas.get<Canvas>().takesKeyFocus = false;
    // Neither call returns anything; the conditional stands for an if and else. The touch overlays
    // go on the canvas, the key hints into the world under the root.
    Application::platform() == Platform::Phone ? addTouchOverlays(canvas) : addKeyHints(root);
    addFlyHint(canvas);
    hud::addPauseMenu(root, canvas);

    Object& logs = root.addChild("PlayTime");
    logs.add<dataAnalyticRecorder>();
    // The recorder above is added for everyone, the display only for developers.
    if (Application::isDeveloper()) logs.add<dataAnalyticDisplay>();
    if (Demo::isDemoBuild) addDemoEnd(root);
}

}  // namespace lirrow
