#pragma once

#include "core/pair/CharacterManager.h"
#include "engine/canvas/Canvas.h"

namespace lirrow {

/// Writes a new PNG into the user's pictures folder. A failure leaves a warning.
void savePhoto(const Pixels& image);
/// Does that, and puts the text on the clipboard.
void sharePhoto(const std::string& text, const Pixels& image);

/// The white flash after a screenshot, in real time.
class CameraFlash : public Behaviour, public OnePerScene<CameraFlash> {
public:
    void Flash() { alpha = ALPHA_MAX; }

private:
    void onFrame() override;

    static constexpr float ALPHA_MAX = 0.5f, alphaSp = 1.5f;
    float alpha = 0;
};

/// The camera icon, which blinks for a while at a fine view and opens the menu at the screenshot page.
class CameraAppear : public Behaviour, public OnePerScene<CameraAppear> {
public:
    enum class STATE { NONE, TO_HINT, HINT, CAME_MENU, TO_NONE };

    STATE myState = STATE::NONE;
    Ref<Image> camIconIMG;
    Ref<Object> camIconGO;

    void ShowCamIcon() { myState = STATE::TO_HINT; }
    void ToCamMenu();

private:
    void onStart() override { HideIcon(); }
    void onFrame() override;
    void FadeIcon(float target);
    void HideIcon();

    static constexpr float HINT_SHOW_TIME = 20;
    float hintShowTimer = 0, camIconAlpha = 0;
};

/// Raises that icon once, and removes its own object.
class CameraIconTrigger : public Behaviour {
public:
    bool ignoreStage = false;
    CharacterManager::STAGE myStage = CharacterManager::STAGE::PRE;

private:
    /// Asked in every frame of its stage.
    virtual bool IsReached() = 0;
    void onFrame() override;
};

/// When its rectangle, its object's x and z scale, comes near the screen.
class AreaTriggerCameraAppear : public CameraIconTrigger {
public:
    Color gizmosColor = white;

private:
    bool IsReached() override;
    void onDrawOutlines() override;
};

/// When the camera has been above its object for a while.
class HeightTriggerCameraAppear : public CameraIconTrigger {
public:
    float delay = 0;

private:
    bool IsReached() override;
};

}  // namespace lirrow
