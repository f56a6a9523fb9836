/*
 * Plays the end of the city. Level3Finished waits for the final sub-level and a delay, opens the
 * way on and sets the shared CityFinish::isFinished, which the other behaviours poll. Some then
 * wait for a delay of their own, while pillars and stations wait for the camera to climb past them
 * and so light up by height. AxisMundiSpriteManager cross-fades the dark tree pictures as the city
 * comes nearer and, after the finish, fills the lit one through its material's alpha mask.
 */
#include "chapters/light/city/Finish.h"

#include "chapters/light/Delay.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/city/Storm.h"
#include "chapters/light/city/SubLevels.h"
#include "core/Utility.h"
#include "core/effects/ShootingLight.h"
#include "core/shared_state/FrontEnd.h"

namespace lirrow {
namespace {

bool finishedAndPast(float height) { return CityFinish::isFinished && Utility::CamTr()->z() > height; }

}  // namespace

void Level3Finished::onStart() {
    // The flag is shared and may still be set from an earlier game.
    isFinished = false;
    checkPointTr = getObject("CheckPoint_2");
}

void Level3Finished::onFrame() {
    if (isFinished || !finalSubLevel) return;  // a later start has no city
    // The order of the tests matters: the delay begins to run only when the sub-level is complete.
    if (!finalSubLevel->get<Level3SublevelManager>().SublevelActivated || !hasRunOut(Delay)) return;
    mystTr->get<LighteningGating>().isUnlocked = true;
    // Set from here without regard to where the stars are; the checkpoint's own onFrame then
    // raises the height that the pair keeps.
    checkPointTr->get<CheckPointNew>().isActivated = true;
    particleTr->get<ParticleSystem>().emitting = true;
    isFinished = true;
}

void Lv3FinishedLightUp::onFrame() {
    // The clamp lets alpha reach exactly 1, which the comparison that disables this behaviour
    // relies on.
    if (CityFinish::isFinished && hasRunOut(delay)) alpha = clamp01(alpha + alphaSp * Time::delta());
    object().get<SpriteRenderer>().color.a = alpha;
    if (alpha == 1) setEnabled(false);
}

void Lv3FinishedParticleEmit::onFrame() {
    if (!CityFinish::isFinished || !hasRunOut(delay)) return;
    object().get<ParticleSystem>().emitting = true;
    setEnabled(false);
}

void Lv3PilarLightUp::onStart() {
    pars = object().getAllInChildren<ParticleSystem>();
    rdrs = object().getAllInChildren<SpriteRenderer>();
    bottomTr = object().child("Bottom");
    for (ParticleSystem& particles : pars) particles.emitting = false;
    for (SpriteRenderer& sprite : rdrs) sprite.color.a = 0;
}

void Lv3PilarLightUp::onFrame() {
    if (!active && finishedAndPast(bottomTr->z())) Wake();
    if (!active || alpha >= 1) return;
    Utility::Approach(alpha, 1, alphaSp);
    for (SpriteRenderer& sprite : rdrs) sprite.color.a = alpha;
}

void Lv3PilarLightUp::Wake() {
    active = true;
    for (ParticleSystem& particles : pars) particles.emitting = true;
    object().getInChildren<ShootingLight>().active = true;
    // From now on the pillar moves with that object instead of its former parent.
    object().setParent(getObject("Level_4_Speeding"));
}

void Lv3StationLightUp::onFrame() {
    // Latched, so that a station stays lit when the camera sinks below it again.
    active = active || finishedAndPast(object().z() + zOffSet);
    if (active) Utility::Approach(alpha, 1, alphaSp);
    object().get<SpriteRenderer>().color.a = alpha;
}

void AxisMundiSpriteManager::onCreate() {
    startYpos = object().y();
    for (std::size_t i = 0; i < darkRdr.size(); ++i)
        darkRdr[i] = object().child(format("tree_{}", i)).get<SpriteRenderer>();
    litRdr = object().child("tree_lit").get<SpriteRenderer>();
    bottomTr = object().child("Bottom");
}

void AxisMundiSpriteManager::onStart() {
    // Gives the lit picture its starting mask, as onFrame does not write it before the finish.
    WriteMask();
    if (ChapterStart::_TestLevel == ChapterStart::TESTINGLEVEL::IV) darkAlpha = {0, 0, 1};
}

void AxisMundiSpriteManager::onFrame() {
    CrossFade();
    if (!CityFinish::isFinished) return;
    if (litRatio < 1) {
        FillWithLight();
    } else {
        Utility::Approach(maskWidth, sharpEdge, 0.25f);
    }
    WriteMask();
}

void AxisMundiSpriteManager::CrossFade() {
    const float come = object().y() - startYpos;
    if (come >= switchPoint[0]) {
        const int leaving = come < switchPoint[1] ? 0 : 1;
        // The old picture leaves at half the rate at which the new one comes, so it is still half
        // visible when the new one is full and the tree does not turn thin in between.
        Utility::Approach(darkAlpha[leaving], 0, 0.5f / switchTime);
        Utility::Approach(darkAlpha[leaving + 1], 1, 1 / switchTime);
    }
    for (std::size_t i = 0; i < darkRdr.size(); ++i) darkRdr[i]->color.a = darkAlpha[i];
}

void AxisMundiSpriteManager::FillWithLight() {
    const float reached = clamp01((Utility::CamTr()->z() - bottomTr->z()) / fullylitHeight);
    // The light only rises: a camera 150 above the bottom, with a full height of 600, fills a
    // quarter, and sinking again takes nothing back. Below the minimum charge it climbs even
    // without the camera.
    if (litRatio < reached) {
        Utility::Approach(litRatio, reached, CHARGE_SPEED);
    } else if (litRatio < MIN_CHARGE_RATIO) {
        Utility::LerpApproach(litRatio, MIN_CHARGE_RATIO, MIN_CHARGE_SPEED_LERP);
    }
    Utility::Approach(maskWidth, softEdge, 0.1f);
    Utility::Approach(maskAlpha, 1, 3);
}

void AxisMundiSpriteManager::WriteMask() {
    Material& litMat = litRdr->material;
    litMat.alphaPivot = litRatio;
    litMat.alphaWidth = maskWidth;
    litMat.tintColor = white.withAlpha(maskAlpha);
}

}  // namespace lirrow
