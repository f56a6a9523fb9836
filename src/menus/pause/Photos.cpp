/*
 * Stores screenshots as numbered PNG pictures, fades the flash, and raises the camera icon at
 * chosen places. A CameraIconTrigger asks its subclass through IsReached, calls ShowCamIcon and
 * destroys its object. CameraAppear then steps through TO_HINT, HINT, TO_NONE and NONE, while
 * ToCamMenu breaks off into CAME_MENU, where onFrame leaves the icon alone.
 */
#include "menus/pause/Photos.h"

#include "core/Utility.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "menus/hud/Steering.h"
#include "menus/pause/iOS_InGameMenu.h"

namespace lirrow {
namespace {

// Takes the lowest free number, so a deleted picture's gap is filled again. If the check itself
// fails, exists() returns false and the loop ends with that name instead of running on.
std::filesystem::path unusedPhotoName() {
    std::error_code error;
    for (int number = 1;; ++number) {
        auto file = Application::settings.picturesFolder / format("Lirrow-{:04}.png", number);
        if (!std::filesystem::exists(file, error)) return file;
    }
}

}  // namespace

void savePhoto(const Pixels& image) {
    const std::filesystem::path file = unusedPhotoName();
    if (!files::create(file, image.toPng())) Log::warning(format("Cannot write {}", file.string()));
}

void sharePhoto(const std::string& text, const Pixels& image) {
    savePhoto(image);
    Application::host().setClipboard(text);
}

void CameraFlash::onFrame() {
    auto& myIMG = object().get<Image>();
    myIMG.setEnabled(alpha > 0);
    // From 0.5 at 1.5 per second the flash lasts a third of a second.
    alpha = clamp01(alpha - alphaSp * Time::realDelta());
    myIMG.color = white.withAlpha(alpha);
}

void CameraAppear::onFrame() {
    if (myState == STATE::TO_HINT) {
        camIconGO->setActive(true);
        hintShowTimer = HINT_SHOW_TIME;
        myState = STATE::HINT;
    } else if (myState == STATE::HINT) {
        FadeIcon(1);
        if (hintShowTimer <= 0) myState = STATE::TO_NONE;
        hintShowTimer -= Time::delta();
    } else if (myState == STATE::TO_NONE) {
        FadeIcon(0);
        if (camIconAlpha > 0) return;
        HideIcon();
        myState = STATE::NONE;
    }
}

void CameraAppear::FadeIcon(float target) {
    Utility::Approach(camIconAlpha, target, 1);
    // The pulse scales only what is drawn. camIconAlpha stays free of it, so TO_NONE can test it
    // for the end of the fade.
    Utility::SetAlpha(camIconIMG, camIconAlpha * invitingPulse());
}

void CameraAppear::HideIcon() {
    camIconAlpha = 0;
    Utility::SetAlpha(camIconIMG, 0);
    camIconGO->setActive(false);
}

void CameraAppear::ToCamMenu() {
    HideIcon();
    // ToPause also sets the page to PAUSE_MENU, so the screenshot page has to be chosen after it.
    iOS_InGameMenu::instance().ToPause();
    iOS_InGameMenu::instance().ToScreenShot();
    myState = STATE::CAME_MENU;
}

void CameraIconTrigger::onFrame() {
    // Outside its stage IsReached is not even called, so a height trigger's delay does not run
    // there.
    if ((!ignoreStage && myStage != CharacterManager::gameStage) || !IsReached()) return;
    CameraAppear::instance().ShowCamIcon();
    object().destroy();
}

bool AreaTriggerCameraAppear::IsReached() {
    constexpr float screenMargin = 1.2f;
    const Vec3 size = object().localScale();
    return Utility::RectWithinScreen(object().position(), size.x, size.z, screenMargin);
}

void AreaTriggerCameraAppear::onDrawOutlines() {
    const Vec3 size = object().localScale();
    Outlines::box(object().position(), {size.x, size.z}, gizmosColor);
}

bool HeightTriggerCameraAppear::IsReached() {
    // Dropping below holds the countdown without resetting it: a delay of 3 may be spent as 2
    // seconds and later 1.
    if (Utility::CamTr()->z() <= object().z()) return false;
    delay -= Time::delta();
    return delay <= 0;
}

}  // namespace lirrow
