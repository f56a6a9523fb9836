/*
 * Stages the fall, revival and burn-out of star A with a dark mask, a glow, sparks and churning
 * gas. The effects do not call one another: the first three watch CharacterManager's stage each
 * frame and start their own part when it comes. Glow and sparks hang on star A and move with it.
 * Mask and sparks destroy their objects once they have run their course.
 */
#include "chapters/late/meteors/Revival.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {

using LV6STAGE = CharacterManager::LV6STAGE;

namespace {

void rideOnStarA(Object& rider) {
    rider.setParent(Utility::GetATr());
    // Parenting comes first, since the zero offset is meant relative to the star.
    rider.setLocalPosition({});
}

}  // namespace

void DeathBlackMask::onStart() {
    myRdr = object().get<SpriteRenderer>();
    myRdr->setEnabled(false);
}

void DeathBlackMask::onFrame() {
    myRdr->setEnabled(alpha > 0);
    myRdr->color.a = alpha;
    if (CharacterManager::Lv6Stage == LV6STAGE::FALL && !std::exchange(started, true)) start(BlackOut());
}

Routine DeathBlackMask::BlackOut() {
    // The mask is fully dark about 13 seconds into the fall: 8 of delay, then 5 to reach 0.6.
    co_await seconds(delay);
    co_await fadeTo(MAX_ALPHA);
    while (CharacterManager::Lv6Stage == LV6STAGE::FALL) co_await nextFrame();
    co_await fadeTo(0);
    co_await nextFrame();
    object().destroy();
}

Routine DeathBlackMask::fadeTo(float target) {
    // The exact comparison relies on Approach landing on the target itself.
    while (alpha != target) {
        Utility::Approach(alpha, target, MAX_ALPHA / ALPHA_ADD_TIME);
        co_await nextFrame();
    }
}

void EndingCoreGlow::onStart() {
    rideOnStarA(object());
    localScaleOrign = scale();
    myRdrs = object().getAllInChildren<SpriteRenderer>();
    for (const auto sprite : myRdrs) sprite->setEnabled(false);
}

void EndingCoreGlow::onFrame() {
    switch (CharacterManager::Lv6Stage) {
        case LV6STAGE::FALL: pulse(); break;
        case LV6STAGE::REVIVE: burn(); break;
        // Slow motion raises the rate: at a time scale of 0.2 it is 25.
        case LV6STAGE::DEATH: Utility::Approach(alpha, 0, 5 / Time::scale()); break;
        default: alpha = 0;
    }
    // A negative alpha, as in the first beats, leaves the sprites as they were; only exactly 0
    // switches them off.
    if (alpha >= 0) isShowing = alpha > 0;
    for (const auto sprite : myRdrs) {
        sprite->setEnabled(isShowing);
        sprite->color.a = alpha;
    }
}

void EndingCoreGlow::pulse() {
    if (ReViveDelay > 0) {
        ReViveDelay -= Time::delta();
        return;
    }
    // A beat lasts about 1.26 seconds and starts from its lowest point, -0.5. The base gains 0.1
    // per second, so after 5 seconds the troughs no longer dip below zero.
    alpha = alphaBase - 0.5f * std::cos(5 * t);
    t += Time::delta();
    alphaBase += 0.1f * Time::delta();
    if (scale() < 3 * localScaleOrign) grow(0.2f);
}

void EndingCoreGlow::burn() {
    Utility::Approach(alpha, CharacterManager::endBurningBrightnessMod, 1);
    if (!std::exchange(expanded, true)) start(ExpandSelf());
}

Routine EndingCoreGlow::ExpandSelf() {
    // At an original scale of 1 the swelling from 3 to 15 takes 2.4 seconds and the shrinking back
    // 28. It runs as a routine, so it goes on even if the stage changes.
    while (scale() < 15 * localScaleOrign) {
        grow(5);
        co_await nextFrame();
    }
    while (scale() > localScaleOrign) {
        grow(-0.5f);
        co_await nextFrame();
    }
}

void EndingCoreGlow::grow(float perSecond) {
    object().setLocalScale(object().localScale() + Vec3::all(perSecond * Time::delta()));
}

void EndSpherSpark::onStart() {
    rideOnStarA(object());
    object().setLocalScale(1);
    myPar = object().get<ParticleSystem>();
}

void EndSpherSpark::onFrame() {
    if (myState == STATE::ALIVE) {
        shed();
    } else if (myState == STATE::DEAD) {
        // The object waits for its last spark to die, or those in flight would vanish with it.
        if (myPar->particleCount() == 0) object().destroy();
    } else if (CharacterManager::Lv6Stage == LV6STAGE::REVIVE) {
        myState = STATE::ALIVE;
        myPar->emitting = true;
    }
}

void EndSpherSpark::shed() {
    // The rate reaches 150 after 15 seconds.
    if (emissionRate < EMISSION_RATE_MAX) emissionRate += emissionGrowth * Time::delta();
    myPar->rate = emissionRate;
    if (CharacterManager::Lv6Stage == LV6STAGE::DEATH || CharacterManager::gameStage == CharacterManager::STAGE::END) {
        myState = STATE::DEAD;
        myPar->emitting = false;
    }
}

void BackgroundNebula::onFrame() {
    // The added 1 keeps the gas at normal pace while the turning stands still.
    for (const auto gas : myPars) gas->playbackSpeed = rotateScript->speed + 1;
}

}  // namespace lirrow
