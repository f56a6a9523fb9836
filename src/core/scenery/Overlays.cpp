/*
 * Darkens, covers or softens the view as the game's state demands. The cover and the gate react to
 * where the pair is, while the two vignettes choose their strength by stage. Blur and fog mask are
 * set up once in onStart. The cover depends on a BackgroundBoundary to keep its distance up to
 * date.
 */
#include "core/scenery/Overlays.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "core/scenery/Followers.h"
#include "core/shared_state/SnowWind.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

namespace lirrow {
namespace {

using STAGE = CharacterManager::STAGE;
using LV6STAGE = CharacterManager::LV6STAGE;

// Relies on the order of EndState. The two vignettes use it in opposite ways: VisionFocus is dark
// while this holds, VisionFocusScreenshot is clear.
bool isEndingStillDark() { return CharacterManager::endState <= CharacterManager::EndState::MIRRORCROSS; }

}  // namespace

void BlackFadeFollow::onFrame() {
    constexpr float coverY = -100, fadeLength = 100;
    const float Xdiff = myLandscape->get<BackgroundBoundary>().Xdiff;
    object().setPosition({myCamera->x(), coverY, myCamera->z()});
    object().get<SpriteRenderer>().color = black.withAlpha(BlackFadeAlpha);
    // With the default range of 400, a distance of 450 gives 0.5 and 500 gives full black. The
    // colour was set above, so a new value shows in the next frame.
    if (Xdiff > boundaryRange) BlackFadeAlpha = (Xdiff - boundaryRange) / fadeLength;
}

void BlackMaskMove::onFrame() {
    constexpr float unlockingDistance = 50, leftStop = -830, rightStop = 888;
    // The difference is signed, so a star already past the gate opens it as well. Once set, the
    // flag stays set, and the halves keep sliding if the star turns back.
    if (object().z() - playerTr[0]->z() < unlockingDistance) GateUnlocked = true;
    if (!GateUnlocked) return;
    const float x = object().x(), step = blackMoveSpeed * Time::delta();
    // The sign of x tells which half this is, and so which way it slides and where it stops.
    if (x > 0 && x < rightStop) object().setX(x + step);
    if (x < 0 && x > leftStop) object().setX(x - step);
}

void VisionFocus::onStart() {
    sprite = object().get<SpriteRenderer>();
    myColor = sprite->color;
    // Matches the initial alpha of 0 and activated being false; onFrame switches the sprite only
    // when those two disagree.
    sprite->setEnabled(false);
}

void VisionFocus::onFrame() {
    constexpr float fadeSpeed = 0.1f;
    Utility::Approach(alpha, TargetAlpha(), fadeSpeed);
    const STAGE stage = CharacterManager::gameStage;
    // Before stage V the colour is left alone.
    if (stage >= STAGE::V) myColor = stage == STAGE::V ? snowColor : meteorColor;
    if (activated != (alpha > 0)) {
        activated = !activated;
        sprite->setEnabled(activated);
    }
    if (activated) sprite->color = myColor.withAlpha(alpha);
}

float VisionFocus::TargetAlpha() {
    switch (CharacterManager::gameStage) {
        case STAGE::V: return SnowWind::SnowBlizzardFinished ? 0 : SNOW_ALPHA;
        case STAGE::VI:
            // Relies on the order of LV6STAGE: 0.2 before the fall, 0.8 during it and 0.5 after.
            if (CharacterManager::Lv6Stage < LV6STAGE::FALL) return METEOR_ALPHA;
            return CharacterManager::Lv6Stage == LV6STAGE::FALL ? FALL_ALPHA : BURNING_ALPHA;
        case STAGE::END: return isEndingStillDark() ? DEATH_ALPHA : 0;
        default: return 0;
    }
}

void VisionFocusScreenshot::onFrame() { object().get<SpriteRenderer>().color = black.withAlpha(Alpha()); }

// Applied directly, so unlike VisionFocus it changes at once with the stage.
float VisionFocusScreenshot::Alpha() {
    switch (CharacterManager::gameStage) {
        case STAGE::III:
        case STAGE::IV: return 0.1f;
        case STAGE::V: return 0;
        case STAGE::VI: return 0.3f;
        case STAGE::END: return isEndingStillDark() ? 0 : 0.1f;
        default: return 0.5f;
    }
}

void SpriteBlur::onStart() {
    // Without a shader or a graphics device the sprite keeps its sharp picture.
    if (!blurShader || !Rendering::hasDevice()) return setEnabled(false);
    std::vector<float> offsets;
    // Each pass reaches further than the last: the defaults give 0.3, 0.9 and 1.5.
    for (int pass = 0; pass < iterations; ++pass) offsets.push_back(blurSpread * (0.5f + static_cast<float>(pass)));
    auto& sprite = object().get<SpriteRenderer>();
    sprite.setPicture(blurShader(sprite.picture(), offsets));
}

void FogMaskCamera::onStart() {
    auto& camera = object().get<Camera>();
    camera.target = Picture::renderTarget(Screen::size());
    // The material samples the very picture this camera draws into, so the target has to exist
    // first. Its size is that of the screen at the start.
    material->material.cameraMask = camera.target;
}

void FogMaskCamera::onDrawOutlines() {
    const auto& camera = object().get<Camera>();
    const Vec3 eye = object().position(), forward = object().forward();
    // Shows the depth the camera covers, from near plane to far plane.
    Outlines::line(eye + forward * camera.nearPlane, eye + forward * camera.farPlane, white);
}

}  // namespace lirrow
