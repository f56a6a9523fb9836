/*
 * Combines pause and screen fade into the listener's volume, and pauses the listener once a game
 * pause has silenced it.
 */
#include "core/audio/ListenerManager.h"

#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "engine/audio/AudioSource.h"

namespace lirrow {

void ListenerManager::onFrame() {
    Listener::muted = musicSwitchedOff;
    musicPause = GameController::isPause && GameController::isInGame;
    // Real time, so a halted game clock cannot stall the one-second fade.
    volume = musicPause ? std::max(0.f, volume - Time::realDelta()) : 1;

    const float wanted = volume * clamp01(1 - FadeEffect::alphaFadeValue);
    if (Listener::volume == wanted) return;
    Listener::volume = wanted;
    // Tests the pause's share alone: a black screen silences sounds without pausing them.
    if (volume != 0) {
        Listener::paused = false;
    } else {
        start(PauseOnceSilent());
    }
}

Routine ListenerManager::PauseOnceSilent() {
    co_await nextFrame();
    co_await nextFrame();
    // Checked again, as the game may have resumed meanwhile.
    if (Listener::volume == 0) Listener::paused = true;
}

}  // namespace lirrow
