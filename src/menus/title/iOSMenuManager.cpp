/*
 * Moves the title between its pages by swipes and buttons, and starts the game from them. Each
 * frame it first tracks the pointer, then lets the present page follow the finger or turn on
 * release, and last clears the swipe's speed. Buttons change the page through `TurnTo`, or choose
 * a mode and a start that end in `StartGame`. From then on pages no longer react, and
 * `skipCutscene` decides whether the opening is played.
 */
#include "menus/title/iOSMenuManager.h"

#include "core/Utility.h"
#include "core/save/SaveAndLoad.h"
#include "engine/input/Input.h"
#include "menus/KeyFocus.h"
#include "menus/title/MenuAudioManager.h"
#include "menus/title/TitleScreenManager.h"

namespace lirrow {
namespace {

using PAGE = iOSMenuManager::PAGE;

bool isTouching() { return Input::held(Key::Mouse0); }

PAGE beside(PAGE page, int step) { return static_cast<PAGE>(static_cast<int>(page) + step); }

}  // namespace

bool iOSMenuManager::HasChapters() { return SaveAndLoad::record().levelUnlocked() > GameData::Level::NONE; }

void iOSMenuManager::onFrame() {
    TrackPointer();
    if (!gameStarted) {
        HandlePage();
    } else if (!skipCutscene) {
        // The target 2.5 lies halfway between START_OR_SELECT at 2 and LEVEL_SELECT_BEGINNING at
        // 3. When the opening is skipped, the blend is left where it was.
        SetBlend(openingBlend, openingRate);
    }
    // Only now, so that a release still sees the speed of the last touched frame.
    if (!isTouching()) swipeSpeed = 0;
}

void iOSMenuManager::TrackPointer() {
    if (!isTouching()) {
        posLastFrame.reset();
        lockSwipe = false;
        return;
    }
    if (posLastFrame) {
        swipeSpeed = (Input::pointer().x - posLastFrame->x) / Time::delta();
    } else {
        // A new touch only sets the origin; a speed needs two frames. After that, 12 pixels in
        // 0.02 seconds give 600, enough for a flick.
        oldTouchPos = Input::pointer();
    }
    posLastFrame = Input::pointer();
}

void iOSMenuManager::HandlePage() {
    if (currentPage == PAGE::LEVEL_SELECT_BEGINNING) skipCutscene = true;
    // A swipe goes on from START_OR_SELECT only if there is a chapter to show, and stops at
    // LEVEL_SELECT_END, so it cannot reach the control page.
    const bool leadsOn = currentPage == PAGE::START_OR_SELECT ? HasChapters() : currentPage < PAGE::LEVEL_SELECT_END;
    SwipePages(blendOf(currentPage), currentPage != PAGE::BACK, leadsOn);
}

void iOSMenuManager::SwipePages(float index, bool goLeft, bool goRight) {
    if (isTouching() && !lockSwipe) _swipeRatio = clamp(SwipeOffSetRatio(), goRight ? -1 : 0, goLeft ? 1 : 0);
    // On PLAYERS, at 1, a finger 60 pixels to the right gives a ratio of 0.6 and a target of 0.4.
    // Released there, it passes 0.5 and turns to the previous page.
    SetBlend(index - _swipeRatio, pageRate);
    if (isTouching()) return;

    // Emptied on release, so that the untouched frames that follow do not turn further pages.
    const float ratio = std::exchange(_swipeRatio, 0);
    if (goLeft && (ratio > CHANGE_PAGE_THREDHOLD || swipeSpeed > SWIPE_SPEED_THRESHOLD)) {
        PreviousPage();
    } else if (goRight && (ratio < -CHANGE_PAGE_THREDHOLD || swipeSpeed < -SWIPE_SPEED_THRESHOLD)) {
        NextPage();
    }
}

float iOSMenuManager::SwipeOffSetRatio() {
    const float x = Input::pointer().x;
    // Pressed at 200 and dragged to 350, the origin moves up to 250 and the ratio is 1. Coming
    // back to 290 gives 0.4 at once, with no slack to undo.
    oldTouchPos.x = clamp(oldTouchPos.x, x - SWIPE_MAX, x + SWIPE_MAX);
    return (x - oldTouchPos.x) / SWIPE_MAX;
}

void iOSMenuManager::SetBlend(float _blend, float lerpSp) {
    const float eased = SetAnimationFloat(blend(), _blend, lerpSp);
    for (Animator& animator : {myAnimator, camAnimator})
        animator.setFloat("Blend", clamp(eased, blendOf(PAGE::BACK), blendOf(PAGE::CONTROL_MODE)));
}

float iOSMenuManager::SetAnimationFloat(float myValue, float target, float lerpSp) {
    constexpr float creep = 0.01f;  // brings the easing to an end
    Utility::LerpApproach(myValue, target, lerpSp);
    Utility::Approach(myValue, target, creep);
    return myValue;
}

void iOSMenuManager::TurnTo(PAGE page) {
    currentPage = page;
    lockSwipe = true;
    _swipeRatio = swipeSpeed = 0;  // the touch that pressed a button is no swipe as well
}

void iOSMenuManager::NextPage() { TurnTo(beside(currentPage, 1)); }

void iOSMenuManager::PreviousPage() {
    // By number the control page would lead back to LEVEL_SELECT_END, though it can be opened from
    // the cover or START_OR_SELECT as well.
    TurnTo(currentPage == PAGE::CONTROL_MODE ? pageBoforeControl : beside(currentPage, -1));
}

void iOSMenuManager::ToSelectLevel() {
    skipCutscene = true;
    TurnTo(PAGE::LEVEL_SELECT_BEGINNING);
}

void iOSMenuManager::SetMode(bool twoPlayers) {
    myAnimator->setBool("IsSinglePlayer", !twoPlayers);
    TitleScreenManager::twoPlayerMode = twoPlayers;
}

void iOSMenuManager::SelectSinglePlayer() {
    SetMode(false);
    TurnTo(PAGE::START_OR_SELECT);
}

void iOSMenuManager::SelectTwoPlayers() {
    SetMode(true);
    TurnTo(PAGE::START_OR_SELECT);
}

void iOSMenuManager::Continue() {
    skipCutscene = true;
    ToControlSelectOrStartGame();
}

void iOSMenuManager::StartButton() {
    ChapterStart::_TestLevel = GameData::Level::NONE;
    // Undoes what an earlier visit to the chapter pages has set, or a new game would lose its
    // opening.
    skipCutscene = false;
    ToControlSelectOrStartGame();
}

void iOSMenuManager::ToControlSelectOrStartGame() {
    if (!TitleScreenManager::twoPlayerMode) return StartGame();
    // The check keeps a repeated call from storing CONTROL_MODE as its own way back.
    if (currentPage != PAGE::CONTROL_MODE) pageBoforeControl = std::exchange(currentPage, PAGE::CONTROL_MODE);
}

void iOSMenuManager::StartGame() {
    gameStarted = true;
    MenuAudioManager::instance().ObjMenuSpin->playIfStopped();
    myAnimator->setTrigger("GameStarted");
    for (Button& button : object().getAllInChildren<Button>(true)) button.interactable = false;

    TitleScreenManager& title = TitleScreenManager::instance();
    skipCutscene ? title.StartNow() : title.StartFullAnimation();
}

void TitlePage::onAfterFrame() {
    const bool isShown = iOSMenuManager::IsOn(page);
    object().get<CanvasGroup>().interactable = isShown;
    // Focus moves only on the frame in which the page appears, so it does not pull the player back
    // from another control later.
    if (isShown && !wasShown) focusFirstControl(object());
    wasShown = isShown;
}

}  // namespace lirrow
