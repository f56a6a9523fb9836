/*
 * Leads into the credits, out of them, or past them, mostly by a fade followed by a scene load.
 * The buttons remember that they were clicked, so a second click cannot start another fade. What
 * the credits scene must know of its visitor travels in the static CreditsOpening::showThank,
 * written before the load.
 */
#include "chapters/late/credits/CreditWays.h"

#include "core/Utility.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

namespace lirrow {
namespace {

constexpr float fadeTime = 2;

Routine fadeTo(int levelIndex) {
    FadeEffect::FadeOut(fadeTime, 0);
    co_await seconds(fadeTime);
    Scenes::load(levelIndex);
}

}  // namespace

void EndToCredits::onFrame() {
    if (CharacterManager::endZoomProcessRatio == 1) buttonGO->setActive(!GameController::isPause);
}

void ToCredits::Click() {
    // exchange returns the old value, so the first click alone gets through.
    if (!std::exchange(clicked, true)) start(loadCredit());
}

Routine ToCredits::loadCredit() {
    FadeEffect::FadeOut(loadTime, 0);
    co_await seconds(loadTime);
    CreditsOpening::showThank = showThank;
    Scenes::load(LevelIndex::CREDITS);
}

void SkipButton::onFrame() {
    const bool isHeld = Input::anyHeld();
    if (isHeld) {
        activate = true;
        // Refilled in each frame of holding, so the three seconds count from the release.
        timer = ACTIVE_TIME;
    }
    Utility::Approach(alpha, activate ? 1 : 0, 1);
    if (activate) countDown(isHeld);
    textGroup->alpha = alpha;
    Utility::SetAlpha(myIMG, alpha * imageAlpha);
}

// While anything is held, the button keeps the state it had. A press that wakes it therefore meets
// a button that is still off, and the next frame without input turns it on. When the timer has run
// out, it is switched off again.
void SkipButton::countDown(bool isHeld) {
    activate = timer > 0;
    timer -= Time::delta();
    if (!isHeld) myButton->interactable = activate;
}

void SkipButton::Click() {
    if (std::exchange(clicked, true)) return;
    // toTitle wins when both flags are set, and it is on by default; toCredits needs it cleared.
    const int target = toTitle ? LevelIndex::TITLE_SCREEN : toCredits ? LevelIndex::CREDITS : LevelIndex::MAIN_GAME;
    if (target == LevelIndex::CREDITS) CreditsOpening::showThank = creditShowThank;
    start(Skip(target));
}

Routine SkipButton::Skip(int levelIndex) { return fadeTo(levelIndex); }

Routine CreditEnd::Back() { return fadeTo(LevelIndex::TITLE_SCREEN); }

void EndGame::onFrame() {
    if (!gameEnd && bTr->z() > object().z()) {
        FadeEffect::FadeOut(fadeTime, 0);
        gameEnd = true;
    }
    // The wait includes the fade: of the default ten seconds, two go to fading and eight remain.
    if (gameEnd) timer -= Time::delta();
    if (timer <= 0) Scenes::load(LevelIndex::SPLASH_SCREEN);
}

void CreditLevelManager::onFrame() {
    if (Utility::GetATr()->z() <= endZ) return;
    // Counts while the star is above the line; below it the delay pauses and is not refilled.
    delayloadtime -= Time::delta();
    if (delayloadtime <= 0) Scenes::load(LevelIndex::SPLASH_SCREEN);
}

}  // namespace lirrow
