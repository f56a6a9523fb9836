/*
 * Runs the demo's closing sequence and hands the game over between computer and player. The frame
 * method starts the closing routine once, at stage III, and restarts the scene when a key is held
 * while the computer plays. The routines only change alphas, a grey value and the caption, which
 * the draw method reads each time it is called.
 */
#include "menus/demo/DemoEnds.h"

#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/pair/CharacterManager.h"
#include "core/save/Language.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace lirrow {
namespace {

/// The value belongs to the component that runs this.
Routine fade(float* value, float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        // Time is added before the value is written, so the last pass has a fraction of at least 1
        // and the fade reaches its end.
        elapsed += Time::delta();
        *value = lerp(from, to, elapsed / duration);
        co_await nextFrame();
    }
}

std::string inCapitals(std::string_view words) {
    std::string capitals(words);
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold.
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return capitals;
}

void drawLabel(std::string_view words, TextStyle skin, Color color) {
    skin.size *= Screen::height() / Canvas::windowSize().y;
    skin.color = color;
    Screen::drawText(Screen::whole(), words, skin);
}

}  // namespace

void DemoEnds::onFrame() {
    if (CharacterManager::gameStage == CharacterManager::STAGE::III && !std::exchange(triggered, true))
        start(EndDemo());
    GameController::instance().autoRestart = autoRestart && !AIDemoing;
    if (!AIDemoMod) AIDemoing = false;
    if (!AIDemoing) return;

    CharacterManager::instance().PlayerAI();
    if (Input::anyHeld()) start(Restart());
}

Routine DemoEnds::Restart() {
    // Cleared first, so that onFrame returns early and does not start a second restart during the
    // wait.
    AIDemoing = false;
    FadeEffect::FadeOut(0.8f, 0);
    co_await seconds(1);
    Scenes::load(Scenes::current());
}

// Takes 31.5 seconds in all: a delay of 5, a fade of 5, three captions of 5.5 each, and 5 more
// while the white turns black.
Routine DemoEnds::EndDemo() {
    co_await seconds(FADE_DELAY);
    co_await fade(&backAlpha, 0, 1, WHITE_FADE_TIME);
    co_await ShowCaption("DEMO ENDS HERE");
    co_await ShowCaption(AIDemoing ? "THANK YOU FOR WATCHING" : "THANK YOU FOR PLAYING LIRROW");
    co_await ShowCaption(inCapitals(webAddress));
    co_await fade(&backGrayscale, 1, 0, WHITE_FADE_TIME);
    LoadLevelTransition::LoadLevel(LevelIndex::TITLE_SCREEN);
}

Routine DemoEnds::ShowCaption(std::string words) {
    text = std::move(words);
    co_await fade(&textAlpha, 0, 1, TEXT_FADE_TIME);
    co_await seconds(TEXT_LIFE);
    co_await fade(&textAlpha, 1, 0, TEXT_FADE_TIME);
    co_await seconds(TEXT_GAP);
}

void DemoEnds::onDrawScreen() {
    if (backAlpha > 0)
        Screen::drawPicture(Screen::whole(), texture, lerp(black, white, backGrayscale).withAlpha(backAlpha));
    drawLabel(text, mySkin, black.withAlpha(textAlpha));
    drawLabel("Demo    ", waterMarkSkin, white);
}

}  // namespace lirrow
