/*
 * Keeps the pause menu in step with GameController::isPause and takes screenshots. Methods only
 * set currentPage; onFrame first lets FollowPause correct it, then calls ShowPage if it differs
 * from the page of the frame before. Screenshots run as coroutines that capture at the end of the
 * frame. The music switch lives in ListenerManager, so this menu and iOS_MusicButton change the
 * same flag.
 */
#include "menus/pause/iOS_InGameMenu.h"

#include "core/Utility.h"
#include "core/audio/ListenerManager.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/save/Language.h"
#include "engine/system/Application.h"
#include "menus/KeyFocus.h"
#include "menus/hud/TouchOverlays.h"
#include "menus/pause/Photos.h"

namespace lirrow {
namespace {

void flipMusicSwitch() { ListenerManager::musicSwitchedOff = !ListenerManager::musicSwitchedOff; }

// Just one of the two is active, the one for the opposite state: with the music off, only offersOn
// shows.
void showMusicSwitch(Object& offersOn, Object& offersOff) {
    offersOn.setActive(ListenerManager::musicSwitchedOff);
    offersOff.setActive(!ListenerManager::musicSwitchedOff);
}

}  // namespace

void iOS_InGameMenu::onStart() {
    // FullScreenImage puts this mask back after each capture, so it must be read before the first
    // one.
    originalLayer = Utility::cam()->cullingMask;
    GameController::onSentToBackground = iOS_ControlUIParent::RefresAllUI;
    showMusicSwitch(musicOn, musicOff);
    ShowPage();
}

void iOS_InGameMenu::onFrame() {
    FollowPause();
    // Counts how long the menu has been open, in real time. The page GAME sets it back to 0.
    controlUIReapearTimer = currentPage == PAGE::GAME ? 0 : controlUIReapearTimer + Time::realDelta();
    // Two changes within one frame show only the last page.
    if (std::exchange(oldPage, currentPage) != currentPage) ShowPage();
    if (currentPage == PAGE::PAUSE_MENU) FadeSchemes(Time::realDelta());
}

void iOS_InGameMenu::FollowPause() {
    // Covers a pause that was started or ended elsewhere: the page is brought into line by the
    // same methods that the buttons use.
    const bool isOpen = currentPage != PAGE::GAME;
    if (GameController::isPause && !isOpen) ToPause();
    if (!GameController::isPause && isOpen) ToUnpuase();
}

void iOS_InGameMenu::ShowPage() {
    using enum PAGE;
    pauseButton->setActive(currentPage == GAME);
    inGameMenu->setActive(currentPage != GAME);
    puasePage->setActive(currentPage == PAUSE_MENU);
    darkBackground->setActive(currentPage == PAUSE_MENU || currentPage == QUIT_CONFIRM);
    screenShotPage->setActive(currentPage == SCREEN_SHOT);
    quitConfirmPage->setActive(currentPage == QUIT_CONFIRM);

    for (Image& scheme : {hugeIMG, sideIMG}) scheme.object().setActive(CharacterManager::twoPlayerMod);
    // A step of 1 exceeds the whole range from 0.5 to 1, so the schemes take their final alpha at
    // once when a page opens. In onFrame the small steps need half a second.
    FadeSchemes(1);
    focusFirstControl(inGameMenu);
}

void iOS_InGameMenu::FadeSchemes(float step) {
    const bool joystick = CharacterManager::iOSControlScheme == CharacterManager::iOS_CONTROL_SCHEME::JOYSTICK;
    const auto fade = [step](Image& scheme, bool isChosen) {
        scheme.color.a = clamp(scheme.color.a + (isChosen ? step : -step), controlUnselectedAlpha, 1);
    };
    fade(hugeIMG, !joystick);
    fade(sideIMG, joystick);
}

void iOS_InGameMenu::ToPause() {
    currentPage = PAGE::PAUSE_MENU;
    GameController::ToPause();
}

void iOS_InGameMenu::ToUnpuase() {
    currentPage = PAGE::GAME;
    // The timer still holds the length of this pause, as onFrame clears it only after the page has
    // become GAME. A pause of 61 seconds refreshes the controls, one of 59 does not.
    if (controlUIReapearTimer > CONTROL_UI_REAPEAR_TIME) iOS_ControlUIParent::RefresAllUI();
    GameController::ToUnpuase();
}

void iOS_InGameMenu::ChangePauseState() { GameController::isPause ? ToUnpuase() : ToPause(); }

void iOS_InGameMenu::Quit() { LoadLevelTransition::LoadLevel(LevelIndex::TITLE_SCREEN); }

void iOS_InGameMenu::ChooseScheme(CharacterManager::iOS_CONTROL_SCHEME scheme) {
    // exchange returns the former scheme, so choosing the present one again refreshes nothing.
    if (std::exchange(CharacterManager::iOSControlScheme, scheme) != scheme) iOS_ControlUIParent::RefresAllUI();
}

void iOS_InGameMenu::TogMusic() {
    flipMusicSwitch();
    showMusicSwitch(musicOn, musicOff);
}

void iOS_InGameMenu::SaveScreenshot() {
    SaveImageAPI();
    start(FlashAndReturn());
}

void iOS_InGameMenu::ShareScreenshot() {
    ShareImageAPI();
    start(FlashAndReturn());
}

Routine iOS_InGameMenu::CaptureAndSave() {
    co_await endOfFrame();
    savePhoto(FullScreenImage());
}

Routine iOS_InGameMenu::CaptureAndShare() {
    co_await endOfFrame();
    sharePhoto(LocalizedText::shareScreenshotMessage(), FullScreenImage());
}

Routine iOS_InGameMenu::FlashAndReturn() {
    // The capture waits for the end of the current frame. Going on in the next one keeps the page
    // change and the flash behind it.
    co_await nextFrame();
    ToPauseMenu();
    CameraFlash::instance().Flash();
}

Pixels iOS_InGameMenu::FullScreenImage() const {
    Camera& camera = Utility::cam();
    // The mask is swapped for the capture alone. Without the second assignment the game would go
    // on being drawn with the screenshot's layers.
    camera.cullingMask = screenshotLayer;
    Pixels image = camera.capture();
    camera.cullingMask = originalLayer;
    return image;
}

void FadeInAndOutiOSUI::onCreate() {
    myCanvasGroup = object().get<CanvasGroup>();
    myCanvasGroup->alpha = 0;
}

// Full after half a second. onDisable sets the alpha to 0, so the next opening fades in afresh.
void FadeInAndOutiOSUI::onFrame() { myCanvasGroup->alpha = clamp01(myCanvasGroup->alpha + 2 * Time::realDelta()); }

void iOS_MusicButton::TogMusic() { flipMusicSwitch(); }

void iOS_MusicButton::onFrame() { showMusicSwitch(musicOnGO, musicOffGO); }

void InGameMenuTog::onStart() {
    if (Application::platform() == Platform::Phone) object().setActive(false);
}

void InGameMenuTog::onFrame() { InGameMenu->setActive(GameController::isPause); }

}  // namespace lirrow
