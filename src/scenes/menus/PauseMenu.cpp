/*
 * Builds the pause menu and ties it to one `iOS_InGameMenu` component. `addPauseMenu` puts that
 * component on a canvas first; the page builders then store in it the objects it has to show, hide
 * or recolour, and give each button a lambda that calls back into it. Going from page to page is
 * thus left to the menu, and the builders hold no state. The pause button and the camera icon go
 * on the play canvas instead, and the camera spots stand in the world itself.
 */
#include "core/audio/ButtonSounds.h"
#include "core/save/Language.h"
#include "menus/KeyFocus.h"
#include "menus/pause/Photos.h"
#include "menus/pause/iOS_InGameMenu.h"
#include "scenes/World.h"
#include "scenes/menus/Hud.h"
#include "scenes/menus/Widgets.h"

namespace lirrow::hud {
namespace {

using namespace widgets;
using Menu = iOS_InGameMenu;
using STAGE = CharacterManager::STAGE;

constexpr Vec2 choiceSize{150, 156};

// The fade component sits on the same object as the page's canvas group, so the returned object is
// the handle for both.
Object& addPage(Object& parent, std::string_view name) {
    return addGroup(parent, name).object().add<FadeInAndOutiOSUI>().object();
}

/// Every button of the menu clicks as it is pressed, though a paused game hears it only once play goes on.
std::function<void()> withClick(std::function<void()> onClick) {
    // The callback is moved into the closure, which then owns it. The lambdas passed in here hold
    // the menu by reference, so the menu has to live as long as its buttons.
    return [onClick = std::move(onClick)] {
        InGameMenuSoundManager::instance().PlayButtonSound();
        onClick();
    };
}

void addChoice(Object& page, std::string_view icon, const Words& name, Vec2 at, std::function<void()> onClick) {
    addNamedIcon(attachButton(addNode(page, icon, at), choiceSize, withClick(std::move(onClick))).object(), icon, name);
}

void addMusicSwitch(Menu& menu, Object& page, Vec2 at) {
    Object& button =
        attachButton(addNode(page, "Music", at), choiceSize, withClick([&menu] { menu.TogMusic(); })).object();
    // Both faces hang under one button, so a press calls `TogMusic` whichever of them is showing.
    // The menu needs both handles to swap them.
    menu.musicOn = button.addChild("MusicOn");
    menu.musicOff = button.addChild("MusicOff");
    addNamedIcon(menu.musicOn, "music_off", words::soundOn);
    addNamedIcon(menu.musicOff, "music_on", words::soundOff);
}

Image& addScheme(Object& page, std::string_view picture, const Words& name, float x, std::function<void()> onClick) {
    Object& button =
        attachButton(addNode(page, picture, {x, -178}), {216, 140}, withClick(std::move(onClick))).object();
    addWords(button, name, note, {0, -88});
    return attachImage(button, format("menus/scheme_{}", picture), 200);
}

void addPausePage(Menu& menu, Object& page) {
    constexpr float y = 10;
    addHeading(page, words::paused, {0, 180});
    addChoice(page, "play", words::resume, {-270, y}, [&menu] { menu.ToUnpuase(); });
    addChoice(page, "camera", words::photo, {-90, y}, [&menu] { menu.ToScreenShot(true); });
    addMusicSwitch(menu, page, {90, y});
    addChoice(page, "home", words::leave, {270, y}, [&menu] { menu.ToConfirmQuitPage(); });
    menu.hugeIMG = addScheme(page, "split", words::splitScheme, -125, [&menu] { menu.HugeMode(); });
    menu.sideIMG = addScheme(page, "joystick", words::joystickScheme, 125, [&menu] { menu.SideMode(); });
}

/// The view stays clear, inside a viewfinder's corners.
void addScreenshotPage(Menu& menu, Object& page) {
    constexpr float inset = 64;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // A side of 1 or -1 becomes an anchor of 1 or 0, and the inset points inward. {-1, 1}
        // gives anchor {0, 1} and offset {64, -64}, the upper left corner.
        Object& corner = addAnchored(page, "Corner", side / 2 + Vec2{0.5, 0.5}, side * -inset);
        // The negative scale mirrors a single picture into all four corners.
        attachImage(corner.setLocalScale({side.x, side.y, 1}), "menus/viewfinder", 84, white.withAlpha(0.7f));
    }
    Object& bar = addAnchored(page, "Bar", {0.5, 0}, {0, 100}).setLocalScale(0.9f);
    // The size given is the width; the height is set afterwards to make a wide, low band behind
    // the three buttons.
    addImage(bar, "menus/shade", 820, night.withAlpha(0.55f)).size.y = 260;
    addChoice(bar, "save", words::save, {0, 0}, [&menu] { menu.SaveScreenshot(); });
    addChoice(bar, "share", words::share, {170, 0}, [&menu] { menu.ShareScreenshot(); });
    addChoice(bar, "return", words::back, {-170, 0}, [&menu] { menu.LeaveScreenshotPage(); });
}

// Leaving takes two steps: "home" on the pause page only opens this page, and `Quit` is called
// from here. Staying goes back to the pause page, not straight to the game.
void addQuitPage(Menu& menu, Object& page) {
    addHeading(page, words::askToLeave, {0, 150});
    addWords(page, words::progressKept, note, {0, 76});
    addChoice(page, "no", words::stay, {-110, -60}, [&menu] { menu.ToPauseMenu(); });
    addChoice(page, "yes", words::leave, {110, -60}, [&menu] { menu.Quit(); });
}

void addCameraIcon(Object& playCanvas) {
    auto& icon = playCanvas.addChild("CameraIcon").add<CameraAppear>();
    // The component is on the outer object and the button on a child, so the icon can be switched
    // off without switching off the component that controls it.
    icon.camIconGO =
        addIconButton(addAnchored(icon.object(), "Icon", {0, 1}, {52, -52}), "camera", [&icon] { icon.ToCamMenu(); });
    icon.camIconGO->add<ConfirmShortcut>();
    icon.camIconIMG = icon.camIconGO->get<Image>();
}

/// The views that are worth a picture.
void addCameraSpots(Object& root) {
    struct Spot {
        STAGE stage;
        float z, delay;
    };
    Object& spots = root.addChild("CameraSpots");
    for (const Spot& spot : {Spot{STAGE::III, world::checkPoint1, 12}, Spot{STAGE::V, world::snowPillarTop + 300, 0}}) {
        // The height is put into the object's position, while stage and delay are copied into the
        // trigger.
        auto& trigger = spots.addChild("Height", zAxis * spot.z).add<HeightTriggerCameraAppear>();
        trigger.myStage = spot.stage;
        trigger.delay = spot.delay;
    }
    Object& towerTop = spots.addChild("TowerTop", {world::centreX, 0, world::endTowerTop}).setLocalScale({400, 1, 40});
    towerTop.add<AreaTriggerCameraAppear>().myStage = STAGE::END;
}

}  // namespace

void addPauseMenu(Object& root, Object& playCanvas) {
    Object& canvas = addCanvas(root, "PauseMenu", 1);
    auto& menu = canvas.add<Menu>();
    canvas.add<LocalizedText>();
    canvas.add<InGameMenuSoundManager>().buttonSound = addSound(canvas, "ButtonSound", "sounds/button");
    // The complement of one layer's bit: the mask keeps all layers except the hints.
    menu.screenshotLayer = ~layerBit(hintLayer);
    menu.pauseButton = addIconButton(addAnchored(playCanvas, "Pause", {1, 1}, {-52, -52}), "pause",
                                     withClick([&menu] { menu.ChangePauseState(); }));
    menu.pauseButton->get<Image>().color.a = 0.3f;

    menu.inGameMenu = canvas.addChild("Pages");
    // The dark cover is a page of its own with its own fade, and it stops taps from reaching what
    // lies behind it.
    menu.darkBackground = addPage(menu.inGameMenu, "Dark");
    attachCover(menu.darkBackground, night.withAlpha(0.78f)).blocksTaps = true;
    // The assignment inside the call stores the page in the menu and passes that same object on to
    // be filled.
    addPausePage(menu, menu.puasePage = addPage(menu.inGameMenu, "Paused"));
    addScreenshotPage(menu, menu.screenShotPage = addPage(menu.inGameMenu, "Screenshot"));
    addQuitPage(menu, menu.quitConfirmPage = addPage(menu.inGameMenu, "QuitConfirm"));
    // The flash hangs beside "Pages", not under it, so fading or hiding the pages does not touch
    // it. It starts fully transparent.
    attachCover(canvas.addChild("Flash"), white.withAlpha(0)).object().add<CameraFlash>();

    addCameraIcon(playCanvas);
    addCameraSpots(root);
}

}  // namespace lirrow::hud
