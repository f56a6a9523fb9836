/*
 * Keeps one fade for the whole screen in static state. FadeIn and FadeOut leave a request that
 * onFrame turns into a direction, while FadeOutReverse sets the direction itself; onFrame then
 * moves the opacity and onDrawScreen paints it. A later call replaces the time and delay of an
 * earlier one.
 */
#include "core/effects/FadeEffect.h"

#include "core/flow/GameController.h"
#include "engine/render/Screen.h"

namespace lirrow {

void FadeEffect::FadeIn(float time, float _delay) {
    startFadeIn = true;
    fadeTime = time;
    delay = _delay;
}

void FadeEffect::FadeOut(float time, float _delay) {
    startFadeOut = true;
    fadeTime = time;
    delay = _delay;
}

void FadeEffect::FadeOutReverse(float time, float _delay) {
    fadeIn = true;
    fadeTime = time;
    delay = _delay;
}

void FadeEffect::onCreate() {
    startFadeOut = false;
    fadeIn = true;
    FadeIn(2, 0);
}

void FadeEffect::onFrame() {
    if (std::exchange(startFadeIn, false)) {
        fadeIn = true;
        alphaFadeValue = 1;
    }
    // Handled second, so if both requests arrive in one frame the screen stays black.
    if (std::exchange(startFadeOut, false)) fadeIn = false;

    if (fadeIn ? alphaFadeValue <= 0 : alphaFadeValue >= 1) return;
    if (delay > 0) {
        delay -= Time::delta();
    } else {
        // Over 2 seconds, a 0.02 s frame moves the opacity by 0.01; a time of zero finishes in one
        // step instead of dividing by zero.
        const float step = fadeTime > 0 ? Time::delta() / fadeTime : 1;
        alphaFadeValue += fadeIn ? -step : step;
    }
}

/// The pause lifts the black, so that its menu can be seen.
void FadeEffect::onDrawScreen() {
    if (alphaFadeValue <= 0) return;
    Screen::drawPicture(Screen::whole(), fadeTexture,
                        black.withAlpha(alphaFadeValue * GameController::timeScalePauseMod));
}

}  // namespace lirrow
