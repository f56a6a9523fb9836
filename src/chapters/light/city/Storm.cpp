/*
 * Holds the pair back with storm clouds until the city allows them on. The gate and the small
 * clouds share one way of striking star B, while star A gets only the lightning effects. The gate
 * also counts its strikes, and after enough of them steers star B away before it is hit again. The
 * other clouds wait for `CityFinish::isFinished` and then fade.
 */
#include "chapters/light/city/Storm.h"

#include "chapters/light/Delay.h"
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/effects/lightening.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"

namespace lirrow {
namespace {

constexpr int starB = 1;

/// Pulls the camera far back, so that the player sees where to go instead.
void thunderclap() {
    lightening::Flash();
    CameraManager::Zoom(10, 2.5f);
}

// Returns true only for a new strike, so a star B that is still hit is not counted again by the
// gate.
bool tryToStrikeStarB() {
    if (CharacterManager::isHit[starB]) return false;
    CharacterManager::HitStart(starB);
    thunderclap();
    return true;
}

}  // namespace

void LighteningGating::onStart() {
    bottomTr = object().child("Bottom");
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    blackRdr = object().child("BlackMask").getAllInChildren<SpriteRenderer>();
}

void LighteningGating::onFrame() {
    if (isUnlocked) return Dissolve();
    if (bTr->z() > bottomTr->z() && tryToStrikeStarB()) ++hitCount;
    FlashOverStarA();
    if (hitCount >= 2) TurnStarBBack();
}

void LighteningGating::Dissolve() {
    alpha -= alphaReduceSpeed * Time::delta();
    for (SpriteRenderer& mask : blackRdr) mask.material.color = white.withAlpha(alpha);
    if (alpha < 0) object().destroy();
}

void LighteningGating::FlashOverStarA() {
    if (aTr->z() > bottomTr->z() && aHitEffectTimer <= 0) {
        lightening::Flash();
        aHitEffectTimer = Random::looks.between(0.5f, 1.5f);
    }
    // Runs down wherever star A is, so a flash may come at once when it climbs past the bottom.
    if (aHitEffectTimer > 0) aHitEffectTimer -= Time::delta();
}

// Steers star B against its own motion: climbing at 8 from height 100, it is sent to height 92. A
// turn costs half a hit, so 2 drops to 1.5 and another strike is needed; the resulting 2.5 then
// pays for two turns.
void LighteningGating::TurnStarBBack() {
    if (!hasRunOut(runAwayTimer)) return;
    const Vec3 velocity{CharacterManager::xSpeed[starB], 0, CharacterManager::upSpeed[starB]};
    if (bTr->z() <= bottomTr->z() - warningRange || CharacterManager::isHit[starB] || velocity.z <= 5) return;
    runAwayTimer = 10;
    CharacterManager::SetIntendedTarget(bTr->position() - velocity, 0.5f, 10, 1);
    hitCount -= 0.5f;
}

void IndieDarkCloud::onTriggerEnter(Object& other) {
    // A cloud that is still fading in or out does not strike.
    if (!active || alpha < maxAlpha) return;
    if (other.layer == starBLayer) tryToStrikeStarB();
    if (other.layer == starALayer && aHitTimer <= 0) {
        thunderclap();
        aHitTimer = Random::play.between(1, 2);
    }
}

void IndieDarkCloud::onFrame() {
    active = object().y() > activeDepths.min && object().y() < activeDepths.max;
    Utility::Approach(alpha, active ? maxAlpha : 0, 0.5f);
    myRdr->color.a = alpha;
    if (aHitTimer > 0) aHitTimer -= Time::delta();
}

void Lv3DarkCloudClear::onFrame() {
    if (CityFinish::isFinished && myRdr->color.a > 0) myRdr->color.a -= ALPHA_SP * Time::delta();
}

void Lv3DarkCloudDisappear::onStart() {
    myRdr = object().get<Renderer>();
    alpha = myRdr->material.tintColor.a;
}

void Lv3DarkCloudDisappear::onFrame() {
    if (CityFinish::isFinished && Utility::CamTr()->z() > object().z() + turnOffZOffSet)
        Utility::Approach(alpha, 0, 0.2f);
    Utility::SetAlphaTintColor(myRdr->material, alpha);
    // The starting alpha comes from the material, so a cloud that begins at 0 is destroyed on its
    // first frame.
    if (alpha <= 0) object().destroy();
}

}  // namespace lirrow
