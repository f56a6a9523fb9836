/*
 * Drives small props that react when a star comes near: a bubble that bursts, a ring that is set
 * spinning, a crystal that brightens and frees a star, and a warm floor that lights up. Each works
 * alone and keeps its own progress between frames.
 */
#include "chapters/late/snow/warmth/Finds.h"

#include "chapters/late/snow/Idioms.h"
#include "core/audio/NewSoundManager.h"
#include "core/pair/IntentionTarget.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

using namespace snow;

void breakBubble::onFrame() {
    auto& myRdr = object().get<SpriteRenderer>();
    // The hidden sprite marks the bubble as burst, so the burst and its sound come once.
    if (!myRdr.enabled()) return;
    if (std::min(Utility::Distance2D(starA(), object()), Utility::Distance2D(starB(), object())) >= breakDist) return;
    object().get<ParticleSystem>().play();
    NewSoundManager::instance().PlaySnowBubbleSounds();
    myRdr.setEnabled(false);
    object().get<IntentionTarget>().setEnabled(false);
}

void BubbleCollect::onFrame() {
    object().turn(zAxis * (foreground ? idleSpeed : spinSpeed) * Time::delta());
    const auto isNear = [&](const Object& star) {
        return Utility::WithinRect(star, object(), 2 * spinRange, 2 * spinRange);
    };
    if (!isNear(starA()) && !isNear(starB())) {
        // copysign follows the sign of the spin, so -80 slows towards -10 as 80 does towards 10. A
        // kicked ring needs 8 seconds without a star near before it can be kicked again.
        if (std::abs(spinSpeed) > idleSpeed) spinSpeed -= std::copysign(5 * Time::delta(), spinSpeed);
        return;
    }
    if (std::abs(spinSpeed) >= kickableBelow) return;
    const auto [least, most] = std::minmax(CharacterManager::xSpeed[0], CharacterManager::xSpeed[1]);
    // Either star's speed counts; if one goes right and the other left, the rightward one decides.
    if (most > 0 || least < 0) spinSpeed = most > 0 ? -kickSpeed : kickSpeed;
}

void CrystalCollect::onStart() { object().get<ParticleSystem>().emitting = false; }

void CrystalCollect::onFrame() {
    object().get<SpriteRenderer>().color = {myAlpha, myAlpha, myAlpha};
    for (const auto& star : playerTr) collected = collected || isWithin(star, object(), collectRange);
    // From 0.1 at 0.5 per second, the star comes out after about 1.6 seconds.
    if (collected && myAlpha <= 1) myAlpha += 0.5f * Time::delta();
    if (myAlpha < 0.9f) return;
    object().get<ParticleSystem>().emitting = true;
    if (myStar) myStar->setActive(true);  // it may have flown to its end by now
}

void WarmFloorActivate::onStart() {
    object().get<SpriteRenderer>().color = white.withAlpha(0.5f);
    backLight = object().parent().child("Light_Back").setLocalScale(0);
}

void WarmFloorActivate::onFrame() {
    if (eitherStarWithin(object(), chargeRange)) {
        riseTo(object().get<SpriteRenderer>().color.a, 1);
        object().get<TestLv3Spin>().setEnabled(true);
        // The latch plays the sound once and lets the light go on growing after the star has left.
        if (!std::exchange(beginScale, true)) NewSoundManager::instance().PlayLv4Sounds(object().get<AudioSource>());
    }
    const float scale = backLight->localScale().x;
    if (beginScale && scale < fullScale) backLight->setLocalScale(scale + 3 * Time::delta());
}

}  // namespace lirrow
