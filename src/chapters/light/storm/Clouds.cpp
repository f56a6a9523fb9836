/*
 * Runs the clouds' reactions to stars and to the state of the ending. Trigger callbacks sort
 * visitors by tag, then set flags in EarlierFlags or start a cloud's own clearing, which onFrame
 * carries on. Nubula can set myEndState to FALL, and any state but NONE makes the dark clouds
 * clear and the red ones emit white.
 */
#include "chapters/light/storm/Clouds.h"

#include "core/Utility.h"
#include "core/audio/AudioContainer.h"
#include "core/effects/CloudSplash.h"
#include "core/effects/lightening.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/physics/Collider.h"

namespace lirrow {
namespace {

using EndState = EarlierFlags::EndState;

bool isStar(const Object& other) { return other.tag() == "Player"; }
bool isFallingStar(const Object& other) { return other.tag() == "FallenStar"; }

}  // namespace

void StarHitCloud::FlashOnce(const Object& other) {
    // The exchange marks the star and tells whether it was marked before, so a second cloud gets
    // no flash from it.
    if (isFallingStar(other) && !std::exchange(other.get<StarHitCloud>().usedUp, true)) lightening::Flash();
}

void ClearDarkCloud::onStart() { thunderContainer = findTagged("Container_Thunder")->get<AudioContainer>(); }

void ClearDarkCloud::onTriggerEnter(Object& other) {
    if (isClear) return;
    StarHitCloud::FlashOnce(other);
    if (!isStar(other)) return;
    if (other.layer == starBLayer) {
        if (EarlierFlags::myEndState != EndState::RISING) EarlierFlags::hittingInitial = true;
        // This touch is all that clearable limits; onFrame clears the cloud regardless.
        if (!EarlierFlags::isHit && clearable) ClearCould();
        thunderContainer->PlayRandomWithoutRepeat();
    }
    lightening::Flash();
}

void ClearDarkCloud::onFrame() {
    if (isClear) {
        deadTimer -= Time::delta();
        if (deadTimer <= 0) object().destroy();
    } else if (EarlierFlags::myEndState != EndState::NONE || object().z() < ConstellationLimits::minZPos) {
        ClearCould();
    }
}

// A repeated call sets the same values and does not restart deadTimer, which matters because a
// full LightHouse calls this every frame.
void ClearDarkCloud::ClearCould() {
    isClear = true;
    object().get<ParticleSystem>().emitting = false;
    object().get<Collider>().setEnabled(false);
    object().child("Rain").get<Rain>().startRainning = true;
}

void ClearWhiteCloud::onTriggerEnter(Object& other) {
    if (!isFallingStar(other)) return;
    isCleared = true;
    // Another falling star restarts the count, even one that is already used up.
    clearTimer = clearDuration;
    other.get<StarHitCloud>().usedUp = true;
}

void ClearWhiteCloud::onFrame() {
    if (isCleared) {
        // With the defaults it loses 0.3 per second and is gone in one second, then regains 0.03
        // per second over ten.
        brightness = std::max(brightness - standardBrightness / disappearingTime * Time::delta(), brightnessMin);
        Utility::Approach(clearTimer, 0, 1);
        isCleared = clearTimer > 0;
    } else if (brightness < standardBrightness) {
        brightness += standardBrightness / reappearingTime * Time::delta();
    }
    object().get<ParticleSystem>().material.tintColor = white.withAlpha(brightness);
}

void Nubula::onStart() { highestLine = object().child("SafeNet").z(); }

void Nubula::onTriggerStay(Object& other) {
    // The chance scales with the step: at 0.02 seconds it is 0.3 * 0.02 = 0.006 for each star.
    if (!isStar(other) || hitOver || Random::play.value() >= flashRate * Time::delta()) return;
    EarlierFlags::hittingInitial = true;
    lightening::Flash();
    // While isHit is set, a strike still flashes but does not count.
    if (!EarlierFlags::isHit) ++hitTimes;
}

void Nubula::onFrame() {
    if (hitOver) return;
    if (hitTimes >= threholdHitTimes) {
        hitOver = true;
        EarlierFlags::myEndState = EndState::FALL;
    } else if (bTr->z() > highestLine) {
        EarlierFlags::hittingInitial = true;
    }
}

void RedCloudChangeToWhite::onFrame() {
    if (changed || EarlierFlags::myEndState == EndState::NONE) return;
    changed = true;
    object().get<ParticleSystem>().startColor = white;
}

void SnowyCloudSlowDown::onTriggerStay(Object& other) {
    if (isStar(other) && EarlierFlags::myEndState != EndState::RISING) EarlierFlags::snowEffectInitial = true;
}

void WhiteCloudTransparancy::onStart() { object().get<ParticleSystem>().material.tintColor = neutralTint(0.1f); }

}  // namespace lirrow
