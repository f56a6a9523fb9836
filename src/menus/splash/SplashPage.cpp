/*
 * Takes a splash page from waiting through fade-in to fade-out, then wakes nextScript or loads the
 * title. Each state's method sets alphaMod before the base class draws with it.
 */
#include "menus/splash/SplashPage.h"

#include "core/Utility.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/LoadLevelTransition.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"

namespace lirrow {

void SplashPage::onFrame() {
    switch (myState) {
        case STATE::NONE: AwaitTurn(); break;
        case STATE::TO_FULL: Appear(); break;
        case STATE::TO_DARK: Leave(); break;
    }
    FadeInAndOutPage::onFrame();
}

void SplashPage::AwaitTurn() {
    alphaMod = 0;
    // Pages without selfActivated stay here until the page before them sets their state.
    if (selfActivated && ResolutionManager::supportDevice && !Application::isStartingUp()) myState = STATE::TO_FULL;
}

void SplashPage::Appear() {
    Utility::Approach(alphaMod, 1, fadeSp);
    if (full_timer <= 0 || Input::anyWentDown()) myState = STATE::TO_DARK;
    // Runs during the fade-in too, so displayTime includes it.
    full_timer -= Time::delta();
}

void SplashPage::Leave() {
    Utility::Approach(alphaMod, 0, fadeSp);
    // A speed of 1.5 becomes a fade of about 0.67 seconds.
    if (!nextScript) FadeEffect::FadeOut(1 / fadeSp, 0);
    if (alphaMod > 0) return;

    if (nextScript) {
        nextScript->myState = STATE::TO_FULL;
    } else {
        Scenes::load(LevelIndex::TITLE_SCREEN);
    }
    // Stops onFrame, which would otherwise hand over again.
    setEnabled(false);
}

void DeviceWarning::onFrame() {
    Utility::Approach(alpha, 1, 1);
    if (ResolutionManager::supportDevice) alpha = 0;
    Utility::SetAlpha(myRdr, alpha);
}

}  // namespace lirrow
