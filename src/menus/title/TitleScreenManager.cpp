/*
 * Prepares the title scene and leads from it into the main game. Activate either leaves at once or
 * starts the zoom; a set loadNow makes onFrame leave as well. Both ways out meet in StartNow,
 * whose coroutine fades to dark, takes over the choices from the lists and loads the level.
 */
#include "menus/title/TitleScreenManager.h"

#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/save/SaveAndLoad.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"

namespace lirrow {
namespace {

using Scheme = CharacterManager::iOS_CONTROL_SCHEME;

// A null list, or a value outside the choices such as -1, leaves the chosen value as it was.
template <class Value, std::size_t count>
void readChoice(Ref<DropDown> list, const std::array<Value, count>& choices, Value& chosen) {
    if (list && list->value >= 0 && list->value < std::ssize(choices)) chosen = choices[list->value];
}

}  // namespace

void TitleLists::ReadLists() const {
    readChoice(controlScheme, std::array{Scheme::HORIZONTAL_SPLIT, Scheme::JOYSTICK},
               CharacterManager::iOSControlScheme);
    readChoice(levelDropDown, listedLevels, ChapterStart::_TestLevel);
}

void TitleScreenManager::onCreate() {
    GameController::isInGame = false;
    loadNow = twoPlayerMode = gameStarted = false;
}

void TitleScreenManager::onStart() {
    Scenes::releaseUnusedAssets();
    Scenes::add(LevelIndex::ENDING);
    Time::setScale(1);
    // The scheme is static and would otherwise carry over from the last game.
    CharacterManager::iOSControlScheme = Scheme::HORIZONTAL_SPLIT;
    Application::host().keepScreenAwake(false);
    // The start screens that lead here take the cursor away.
    Application::host().showCursor(true);
    Application::host().lockCursor(false);
}

void TitleScreenManager::onFrame() {
    if (Input::wentDown(Key::Escape)) Application::quit();
    // exchange clears the request as it is read, so one request acts once.
    if (std::exchange(loadNow, false)) StartNow();
}

void TitleScreenManager::Activate() {
    gameStarted = true;
    startFast ? StartNow() : StartFullAnimation();
}

void TitleScreenManager::StartFullAnimation() {
    if (skipGO && SaveAndLoad::record().beginningSceneSkippable) skipGO->setActive(true);
    Application::host().keepScreenAwake(true);
    start(FullAnimation());
}

Routine TitleScreenManager::FullAnimation() {
    gameStarted = true;
    co_await seconds(secondsBeforeZoom);
    camAnimator->setTrigger("ZoomIn");
}

void TitleScreenManager::StartNow() {
    // isLeaving stays set, so further calls cannot start a second load.
    if (!std::exchange(isLeaving, true)) start(StartFast());
}

Routine TitleScreenManager::StartFast() {
    FadeEffect::FadeOut(fadeOutTime, 0);
    // Waits as long as the fade takes, so that the work below happens in the dark.
    co_await seconds(fadeOutTime);
    Scenes::releaseUnusedAssets();

    // Read after the fade, so a change made during it still counts. Without the list the mode
    // stays as it is.
    if (singleOrTwo) twoPlayerMode = singleOrTwo->value != 0;
    ReadLists();

    if (Scenes::isLoaded(LevelIndex::METEOR)) Scenes::unload(LevelIndex::METEOR);
    // Awaited, unlike the call above, so the release is over before the next level loads.
    co_await Scenes::releaseUnusedAssets();
    LoadLevelTransition::LoadLevel(LevelIndex::MAIN_GAME);
}

}  // namespace lirrow
