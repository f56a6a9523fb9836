/*
 * Carries out the title's single-click buttons and draws their state. A click passes its action to
 * iOSMenuManager or SaveAndLoad and plays a sound of MenuAudioManager. The onFrame methods read
 * the saved record and the current page afresh, so a changed language or unlock reaches the
 * buttons without a message to them.
 */
#include "menus/title/OneTapButtons.h"

#include "core/Utility.h"
#include "core/save/SaveAndLoad.h"
#include "engine/system/Application.h"
#include "menus/title/Decorations.h"
#include "menus/title/MenuAudioManager.h"
#include "menus/title/iOSMenuManager.h"

namespace lirrow {

using PAGE = iOSMenuManager::PAGE;

void iOSStartButton::OnClick() {
    iOSMenuManager::instance().NextPage();
    MenuAudioManager::instance().ObjStart->play();
}

void iOSToBack::OnClick() {
    if (iOSMenuManager::IsOn(PAGE::BACK)) {
        iOSMenuManager::instance().NextPage();
        MenuAudioManager::instance().ObjTwoPlayer->play();
    } else {
        iOSMenuManager::instance().ToBack();
        MenuAudioManager::instance().ObjSinglePlayer->play();
    }
}

void iOStoWeb::OnClick() { Application::host().openUrl(URL); }

void iOSLanguageSelect::onCreate() {
    backImage = object().parent().parent().get<Image>();
    // Read before onFrame first overwrites it. A resting alpha of 0.6 is drawn as 0.3 while
    // textAlpha is 0.5.
    backAlphaMax = backImage->color.a;
}

void iOSLanguageSelect::onFrame() {
    Utility::Approach(textAlpha, SaveAndLoad::record().language == myLanguage ? 1 : darkAlpha, 1);
    myTextImage->style.color.a = textAlpha;
    Utility::SetAlpha(backImage, textAlpha * backAlphaMax);
}

void iOSLanguageSelect::OnClick() {
    const MenuAudioManager& sounds = MenuAudioManager::instance();
    switch (myLanguage) {
        case LANGUAGE::CN: sounds.ObjNewGame1->play(); break;
        case LANGUAGE::EN: sounds.ChapterII1->play(); break;
        case LANGUAGE::CNT: sounds.ChapterI1->play(); break;
        // A language without a case here leaves before SetLanguage, so the saved one stays.
        default: return;
    }
    SaveAndLoad::instance().SetLanguage(myLanguage);
}

void iOSTwoPlayersButton::OnClick() {
    if (!enalbe) return Refuse();
    iOSMenuManager::instance().SelectTwoPlayers();
    MenuAudioManager::instance().ObjTwoPlayer->play();
}

// Restarts the hint, its delay and the shake with every refused tap, and counts the taps. The
// first 19 return early; the 20th clears the count and unlocks.
void iOSTwoPlayersButton::Refuse() {
    MenuAudioManager::instance().ObjMenuError->play();
    hintFading = false;
    fadeDelay = FADE_DELAY;
    waveT = 0;
    waveA = WAVE_A_SET;
    if (++hitCount < tapsToUnlock) return;

    hitCount = 0;
    SaveAndLoad::instance().CheatCodeUnlock();
    BrenmoorCheatCodeLogo::instance().ShowLogo();
}

void iOSTwoPlayersButton::onFrame() {
    // Read anew in each frame, so after an unlock OnClick stops refusing from the next onFrame on.
    enalbe = SaveAndLoad::record().twoPlayersUnlocked;
    if (enalbe) {
        hintAlpha = waveA = 0;
    } else {
        FadeHint();
    }
    Shake();
    Utility::SetAlpha(backIMG, enalbe ? backAlpha : 0);
    lockIMG->alpha = enalbe ? 0 : unlockColor;
    hintIMG->alpha = hintAlpha;
    // The taps must all fall within one visit to the page.
    if (!iOSMenuManager::IsOn(PAGE::PLAYERS)) hitCount = 0;
}

// Raises the hint to full, waits for fadeDelay, then lowers it slowly. Leaving the page skips the
// wait and lowers it faster. hintFading starts as true with an alpha of 0, so nothing shows before
// the first refusal.
void iOSTwoPlayersButton::FadeHint() {
    if (!hintFading) {
        Utility::Approach(hintAlpha, 1, 5);
        hintFading = hintAlpha == 1;
    } else if (!iOSMenuManager::IsOn(PAGE::PLAYERS)) {
        Utility::Approach(hintAlpha, 0, 3);
    } else if (fadeDelay > 0) {
        fadeDelay -= Time::delta();
    } else {
        Utility::Approach(hintAlpha, 0, 0.5f);
    }
}

void iOSTwoPlayersButton::Shake() {
    constexpr float radiansPerSecond = 40;
    Utility::Approach(waveA, 0, WAVE_A_SET * 1.5f);
    waveT += radiansPerSecond * Time::delta();
    // The swing is written around x = 0, so the text has to rest there.
    textTr->setLocalPosition({waveA * std::sin(waveT), textTr->localPosition().y, 0});
}

void ToSelectLevel::onFrame() {
    enable = iOSMenuManager::HasChapters();
    for (CanvasGroup& layer : myIMGs) layer.object().setActive(enable);
    object().get<Button>().setEnabled(enable);
    levelButtonHolder->setActive(enable);
}

void ToSelectLevel::OnClick() {
    // enable is false until the first onFrame, and a click before that does nothing.
    if (!enable) return;
    iOSMenuManager::instance().ToSelectLevel();
    MenuAudioManager::instance().ObjChapter->play();
}

void TwoPlayerUnlockHint::onFrame() {
    const GameData& gameData = SaveAndLoad::record();
    enable = gameData.twoPlayersUnlocked && !gameData.twoplayersUnlockHintShownDone;
    myCanvasGroup->interactable = enable && !iOSMenuManager::IsOn(PAGE::BACK);
    if (myCanvasGroup->interactable) {
        Pulse();
    } else if (enable) {
        // On the back page the hint only fades. It is not marked as shown, so it pulses again
        // after the return.
        Utility::Approach(alpha, 0, 2);
        Utility::Approach(sinAlpha, 0, 2);
    } else {
        alpha = sinAlpha = 0;
    }
    myCanvasGroup->alpha = alpha + sinAlpha;
    myIMG->setEnabled(myCanvasGroup->alpha > 0);
}

void TwoPlayerUnlockHint::Pulse() {
    Utility::Approach(alpha, shownAlpha, 1);
    waveT += Time::delta();
    // Swings by 0.3 around 0.5, so the sum runs between 0.2 and 0.8, once in about 2.1 seconds.
    sinAlpha = waveA * std::sin(waveT * waveW);
    // Relies on the order of the PAGE values: a page placed after PLAYERS also ends the hint. The
    // flag clears enable in the next frame, so this saves once.
    if (iOSMenuManager::instance().currentPage >= PAGE::PLAYERS) HintShownDone();
}

void TwoPlayerUnlockHint::OnClick() {
    if (!enable || iOSMenuManager::IsOn(PAGE::BACK)) return;
    HintShownDone();
    iOSMenuManager::instance().PreselectTwoPlayers();
    iOSMenuManager::instance().NextPage();
    MenuAudioManager::instance().ObjStart->play();
}

void TwoPlayerUnlockHint::HintShownDone() {
    SaveAndLoad::record().twoplayersUnlockHintShownDone = true;
    SaveAndLoad::instance().Save();
}

}  // namespace lirrow
