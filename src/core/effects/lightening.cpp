/*
 * Flash plays the thunder and leaves a flash count and a flag in static state; onFrame takes the
 * flag and starts the routine that blinks the sprite. onStart must come before Flash, since it
 * finds the sound container.
 */
#include "core/effects/lightening.h"

#include "core/audio/AudioContainer.h"
#include "engine/math/Random.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

constexpr float lighteningTime = 0.1f, maxAlpha = 0.4f;

}  // namespace

void lightening::Flash() {
    SoundScript->PlayRandomWithoutRepeat();
    lighteningTimes = Random::looks.whole(1, 3);
    startLightening = true;
}

void lightening::onStart() {
    myRdr = object().getInChildren<SpriteRenderer>();
    SoundScript = object().getInChildren<AudioContainer>();
    // Static values outlive the scene, so a request left over from the last one is dropped here.
    lighteningTimer = 0;
    startLightening = false;
    myRdr->color = white.withAlpha(maxAlpha);
    myRdr->setEnabled(false);
}

void lightening::onFrame() {
    if (std::exchange(startLightening, false)) start(flicker());
}

Routine lightening::flicker() {
    while (true) {
        myRdr->setEnabled(true);
        // Frames of 0.04 s leave 0.06, 0.02 and then -0.02, so the sprite shows for three frames.
        for (lighteningTimer = lighteningTime; lighteningTimer > 0;) {
            lighteningTimer -= Time::delta();
            co_await nextFrame();
        }
        myRdr->setEnabled(false);
        if (--lighteningTimes <= 0) co_return;
        co_await seconds(Random::looks.between(0.05f, 0.12f));
    }
}

}  // namespace lirrow
