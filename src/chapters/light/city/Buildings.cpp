/*
 * Takes the city's buildings from hidden to dark to lit. LightUpBuilding steps a state machine
 * that sets a target alpha for each of three channels, its shown alphas follow, and
 * Lv3BuildingSpriteAlpha copies one of them to a sprite. Small one-shot behaviours start that
 * machine with ToDark or wait for isFull, then disable themselves. Level3BuildingMusic reads the
 * same lamps and buildings to set a track's volume. The windows work apart from all this.
 */
#include "chapters/light/city/Buildings.h"

#include "chapters/light/Delay.h"
#include "chapters/light/city/SubLevels.h"
#include "core/audio/NewMusicManager.h"
#include "core/audio/NewSoundManager.h"
#include "core/camera/CameraManager.h"
#include "core/camera/CameraMarkers.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {
namespace {

bool inTheCity() { return CharacterManager::gameStage == CharacterManager::STAGE::III; }

}  // namespace

void LightUpBuilding::onCreate() {
    lightScripts = object().child("Constellation/Lights").getAllInChildren<Lights>();
    camTr = Utility::CamTr();
    camAttractorScript = object().getInChildren<CameraAttractor>();
}

void LightUpBuilding::onStart() {
    if (myState == STATE::NONE) SetLights(Lights::STATE::NONE);
    if (myState == STATE::DARK) SetLights(Lights::STATE::DARK);
    if (myState == STATE::FULL) SetLights(Lights::STATE::FULL);
}

void LightUpBuilding::onFrame() {
    StepState();
    FadeNearCamera();
    for (const Channel channel : {DARK, NORM, FLASH}) {
        // The product is stored back in alphaSet, so StepState has to set the targets afresh, or
        // the modifier would compound from frame to frame. TO_DARK and TO_FULL do not, but each
        // lasts a single step.
        Utility::Approach(alpha[channel], alphaSet[channel] *= fadeAlphaMod, ALPHA_SP[channel]);
    }
}

void LightUpBuilding::StepState() {
    switch (myState) {
        case STATE::NONE: alphaSet = {}; break;
        case STATE::TO_DARK: myState = STATE::DARK; break;
        case STATE::DARK: WaitForLights(); break;
        // Holds what must happen once on lighting up. It has to leave for FULL in the same step,
        // or the zoom and the flash would start over every frame.
        case STATE::TO_FULL:
            CameraManager::ZoomOut(5);
            flashTimer = flashTime;
            camAttractorScript->active = false;
            myState = STATE::FULL;
            break;
        case STATE::FULL: alphaSet = {0.8f, 1, hasRunOut(flashTimer) ? 0.f : 1.f};
    }
}

void LightUpBuilding::WaitForLights() {
    // The latch matters: setting the lamps to DARK again in a later frame would undo those already
    // lit.
    if (!lightsAppear && object().y() > lightsAppearY) {
        lightsAppear = true;
        SetLights(Lights::STATE::DARK);
        camAttractorScript->active = true;
    }
    // The dark picture grows clearer as the building nears y = 0: 0.6 at y = -100, 0.8 at 0.
    alphaSet = {0.8f - 0.4f * std::abs(object().y()) / 200, 0, 0};
    if (Lights::AllFull(lightScripts)) ToFull();
}

void LightUpBuilding::SetLights(Lights::STATE state) {
    for (Lights& light : lightScripts) light.myState = state;
}

void LightUpBuilding::FadeNearCamera() {
    const float away = distance(object().position(), camTr->position());
    // Recomputed only within 50 units of the camera. It starts at 1, so a building that has never
    // been that near is not dimmed.
    if (away < fadeRange) fadeAlphaMod = progress(totalFadeDist, fadeRange, away);
}

void Lv3BuildingSpriteAlpha::onStart() {
    buildingScript = object().getInParents<LightUpBuilding>();
    myRdr = object().get<SpriteRenderer>();
}

void ActivateSub0::onAfterFrame() {
    if (!object().get<LightUpBuilding>().isFull()) return;
    object().get<Lv3SubLevelStatus>().InteractionFinished = true;
    setEnabled(false);
}

void RevealInvisibleBuilding::onFrame() {
    if (!previousSubLv->get<Level3SublevelManager>().SublevelActivated) return;
    auto& building = object().get<LightUpBuilding>();
    // A building that is already dark or lit must not be sent back to the dark state.
    if (building.myState == LightUpBuilding::STATE::NONE) building.ToDark();
    setEnabled(false);
}

void HiddenifLv2::onFrame() {
    if (!inTheCity()) return;
    object().get<LightUpBuilding>().ToDark();
    setEnabled(false);
}

void Lv3HideYellow::onFrame() {
    if (!inTheCity()) return;
    object().get<SpriteRenderer>().color.a = myAlpha += Time::delta();
    if (myAlpha >= 1) setEnabled(false);
}

void Level3BuildingMusic::onStart() {
    LightUpBuildingScripts = object().getAllInChildren<LightUpBuilding>();
    LightScripts = object().getAllInChildren<Lights>();
}

void Level3BuildingMusic::onFrame() {
    if (!inTheCity()) return;
    AudioSource& track = NewMusicManager::instance().Lv3BuildingMusics.at(buildingNumber);
    const float step = volumeSpeed * Time::delta();
    if (std::abs(Utility::GetBTr()->y() - object().y()) >= earshot) return track.setVolume(track.volume() - step);

    const auto isLit = [](const LightUpBuilding& building) { return building.isFull(); };
    // Reached only within earshot, so the sound waits for star B if the last building was lit from
    // afar. An object without buildings counts as all lit.
    if (!lightUpSoundPlayed && std::ranges::all_of(LightUpBuildingScripts, isLit)) {
        lightUpSoundPlayed = true;
        NewSoundManager::instance().PlayLv3BuildingLightUpSound(0.4f);
    }
    const float share = LitShare();
    // Squaring holds the music back until most lamps are on: with half of them lit the goal is 0.5
    // * 0.25 = 0.125.
    if (track.volume() < fullVolume * share * share) track.setVolume(track.volume() + step);
}

float Level3BuildingMusic::LitShare() const {
    const auto lit = std::ranges::count_if(LightScripts, [](const Lights& light) { return light.isFull(); });
    // The early 0 also avoids dividing zero by zero when there are no lamps.
    return lit == 0 ? 0 : static_cast<float>(lit) / static_cast<float>(LightScripts.size());
}

void GenerateWindow::onFrame() {
    const Vec3 size = object().localScale();
    // Solves size = n windows + (n + 1) gaps, where a gap is a window divided by the ratio. A
    // width of 13 with 4 columns and ratio 2 gives 13 / 6.5 = 2 per window and gaps of 1: 4 * 2 +
    // 5 * 1 = 13.
    const float Wwidth = size.x / (Hnumber + (Hnumber + 1) / Hbetweenratio), Hbetween = Wwidth / Hbetweenratio;
    const float Wheight = size.z / (Vnumber + (Vnumber + 1) / Vbetweenratio), Vbetween = Wheight / Vbetweenratio;
    window.setScale({Wwidth, 1, Wheight});

    const Vec3 topLeft = object().position() +
                         Vec3{(Wwidth - size.x) / 2 + Hbetween, size.y / 2 - 0.4f, (size.z - Wheight) / 2 - Vbetween};
    // The row counter is a member, so the first frame builds the whole grid and later ones find no
    // rows left.
    for (; i < Vnumber; ++i) {
        for (float j = 0; j < Hnumber; ++j) {
            window.copy(topLeft + Vec3{j * (Wwidth + Hbetween), 0, -i * (Wheight + Vbetween)}, {}).setParent(object());
        }
    }
}

void LightWindow::onStart() { object().get<Renderer>().material.tintColor = windowcolor; }

void LightWindow::onFrame() {
    startlight = startlight || Utility::WithinRect(Utility::GetATr(), object(), 2 * reach, 2 * reach);
    if (!startlight) return;
    object().get<Renderer>().material.tintColor = windowcolor;
    // Added per frame, not per second: from 0.03 it takes 25 frames to reach 1.
    windowcolor.a = std::min(windowcolor.a + alphaPerFrame, 1.f);
}

}  // namespace lirrow
