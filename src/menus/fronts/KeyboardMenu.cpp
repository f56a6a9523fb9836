/*
 * Runs menus worked by the keyboard. In each frame the menu reads the keys, lights the current
 * option and moves the arrow to its height; a confirming key calls `Activate` on that option's
 * `ManuOptions`, whose subclasses do the work. `Options` must not be empty, since `at` throws.
 */
#include "menus/fronts/KeyboardMenu.h"

#include "core/Utility.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"

namespace lirrow {

void ManuManager::onFrame() {
    if (!disable) ReadKeys();

    const Ref<Object> chosen = Options.at(currentOption);
    for (const Ref<Object>& option : Options)
        option->get<SpriteRenderer>().color.a = option == chosen ? selectedAlpha : unselectedAlpha;
    arrowTr->setZ(chosen->z());

    if (disable) {
        for (float* alpha : {&selectedAlpha, &unselectedAlpha, &arrowAlpha}) Utility::Approach(*alpha, 0, 1);
    }
    arrowTr->get<SpriteRenderer>().color.a = arrowAlpha;
}

void ManuManager::ReadKeys() {
    currentOption += Input::wentDown(Key::Down) - Input::wentDown(Key::Up);
    // With four options, Up from 0 gives -1 and wraps to 3, while Down from 3 gives 4 and wraps to
    // 0.
    if (currentOption < 0) currentOption = static_cast<int>(Options.size()) - 1;
    if (currentOption >= std::ssize(Options)) currentOption = 0;

    if (!Input::wentDown(Key::Return) && !Input::wentDown(Key::Space)) return;
    // Outside an in-game menu this ends the reading of keys for good, so no second option can be
    // activated during the fade.
    disable = !isInGameMenu;
    Options.at(currentOption)->get<ManuOptions>().Activate();
}

void BackToMenu::Activate() {
    Time::setScale(1);
    LoadLevelTransition::LoadLevel(LevelIndex::TITLE_SCREEN);
}

void Continue::Activate() { GameController::isPause = false; }

void Quit::Activate() { Application::quit(); }

void SinglePlayerStart::Activate() {
    TitleScreenManager::twoPlayerMode = false;
    titleScript->Activate();
}

void TwoPlayerStart::Activate() {
    TitleScreenManager::twoPlayerMode = true;
    titleScript->Activate();
}

}  // namespace lirrow
