/*
 * Lets menus be used from the keyboard or a pad, by focusing a page's first usable control and by
 * turning a confirm key into a button press.
 */
#include "menus/KeyFocus.h"

#include "core/flow/GameController.h"
#include "engine/canvas/Controls.h"
#include "engine/input/Input.h"

namespace lirrow {

void focusFirstControl(Object& page) {
    const auto controls = page.getAllInChildren<Control>();
    const auto first = std::ranges::find_if(controls, [](const Control& control) { return control.takesInput(); });
    if (first != controls.end()) (*first)->focus();
}

// Outside a game the pause state is ignored.
void ConfirmShortcut::onFrame() {
    // The press that ends a pause is not meant for this button.
    const bool isResting =
        GameController::isInGame && (GameController::isPause || GameController::timeScalePauseMod < 1);
    auto& button = object().get<Button>();
    if (!isResting && button.takesInput() && (Input::wentDown(Key::Return) || Input::wentDown(Key::Pad0)))
        button.press();
}

}  // namespace lirrow
