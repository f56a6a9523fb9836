#pragma once

#include "core/pair/CharacterManager.h"
#include "engine/canvas/Canvas.h"

namespace lirrow {

/// The pause menu and its pages. It is open exactly while the game is paused, whoever paused it.
class iOS_InGameMenu : public Behaviour, public OnePerScene<iOS_InGameMenu> {
public:
    enum class PAGE { GAME, PAUSE_MENU, SCREEN_SHOT, QUIT_CONFIRM };

    PAGE currentPage = PAGE::GAME;  ///< shown from the next step on
    Ref<Object> inGameMenu, pauseButton, puasePage, darkBackground, screenShotPage, quitConfirmPage;
    Ref<Image> hugeIMG, sideIMG;    ///< the two-player schemes: split screen and joystick
    Ref<Object> musicOn, musicOff;  ///< each offers that change
    Layers screenshotLayer = allLayers;

    void ToPause();
    void ToUnpuase();
    void ChangePauseState();
    void ToScreenShot(bool = false) { currentPage = PAGE::SCREEN_SHOT; }
    void ToConfirmQuitPage() { currentPage = PAGE::QUIT_CONFIRM; }
    void ToPauseMenu() { currentPage = PAGE::PAUSE_MENU; }
    void LeaveScreenshotPage() { ToPauseMenu(); }
    void Quit();

    void HugeMode() { ChooseScheme(CharacterManager::iOS_CONTROL_SCHEME::HORIZONTAL_SPLIT); }
    void SideMode() { ChooseScheme(CharacterManager::iOS_CONTROL_SCHEME::JOYSTICK); }
    void TogMusic();

    void SaveScreenshot();
    void ShareScreenshot();
    /// The same two without the flash and the way back to the pause page.
    void SaveImageAPI() { start(CaptureAndSave()); }
    void ShareImageAPI() { start(CaptureAndShare()); }
    /// The game's scene alone, at the size of the screen.
    Pixels FullScreenImage() const;

private:
    void onStart() override;
    void onFrame() override;
    void FollowPause();
    void ShowPage();
    void FadeSchemes(float step);
    static void ChooseScheme(CharacterManager::iOS_CONTROL_SCHEME scheme);
    Routine CaptureAndSave();
    Routine CaptureAndShare();
    Routine FlashAndReturn();

    static constexpr float controlUnselectedAlpha = 0.5f;
    static constexpr float CONTROL_UI_REAPEAR_TIME = 60;  ///< after a longer pause the controls are taught again
    PAGE oldPage = PAGE::GAME;
    float controlUIReapearTimer = 0;
    Layers originalLayer = allLayers;
};

/// Fades its page in, in real time, whenever it is switched on.
class FadeInAndOutiOSUI : public Behaviour {
    void onCreate() override;
    void onFrame() override;
    void onDisable() override { myCanvasGroup->alpha = 0; }

    Ref<CanvasGroup> myCanvasGroup;
};

/// The music switch by itself.
class iOS_MusicButton : public Behaviour {
public:
    Ref<Object> musicOnGO, musicOffGO;  ///< each offers that change

    void TogMusic();

private:
    void onFrame() override;
};

/// Shows a keyboard menu while the game is paused, except on phones.
class InGameMenuTog : public Behaviour {
public:
    Ref<Object> InGameMenu;

private:
    void onStart() override;
    void onFrame() override;
};

}  // namespace lirrow
