/*
 * Gives a stone one random look for its lifetime and drives that sprite's opacity. Two routines
 * share alpha and the two flags, and ReApearImediately ends either of them by setting the flags.
 */
#include "chapters/late/meteors/RandomSprite.h"

#include "core/pool/DelayedDestroy.h"

namespace lirrow {

void RandomSprite::onCreate() {
    Randomize();
    myRdr->color.a = alpha;
    start(AppearDelay());
}

void RandomSprite::Randomize() {
    // The upper bound is left out, so at least one child must exist.
    Object& chosen = object().child(Random::looks.whole(0, object().childCount()));
    myRdr = chosen.get<SpriteRenderer>();
    myRdr->setEnabled(true);
    for (Object* look : object().children()) {
        if (look != &chosen) DelayedDestroy::AddToDestroyQueue(look);
    }
}

Routine RandomSprite::AppearDelay() {
    while (!fullAlpha) {
        fullAlpha = alpha >= 1;
        alpha = fullAlpha ? 1 : alpha + alphaAcc * Time::delta();
        myRdr->color.a = alpha;
        co_await nextFrame();
    }
}

void RandomSprite::Fade(float fadeSp) {
    fadeSpeed = fadeSp;
    fading = true;
    start(Fading());
}

Routine RandomSprite::Fading() {
    while (fading && fullAlpha) {
        co_await nextFrame();
        // ReApearImediately may have run during the wait. Without this check the next line would
        // see alpha at 1 and take up the fade again.
        if (!fading) break;
        fading = alpha > 0;
        alpha = fading ? alpha - fadeSpeed * Time::delta() : 0;
        myRdr->color.a = alpha;
    }
}

void RandomSprite::ReApearImediately() {
    myRdr->color.a = alpha = 1;
    fullAlpha = true;
    fading = false;
}

void MeteorSpriteRotate::onStart() { speed = Random::looks.between(-speedRange, speedRange); }

void MeteorSpriteRotate::onFrame() { object().setLocalEuler(object().localEuler() + yAxis * (speed * Time::delta())); }

}  // namespace lirrow
