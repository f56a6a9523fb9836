/*
 * Draws touch buttons at fixed pixels and acts when a finger lands on them. The base class finds
 * the place, tests the touches and draws; subclasses supply the effect and the picture.
 */
#include "menus/hud/ScreenButtons.h"

#include "core/Utility.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace lirrow {

void iOS_Button::onStart() {
    // Taken once, so later camera movement does not shift the button.
    const Vec3 point = Utility::cam()->worldToScreen(object().position());
    screenPos = {point.x, point.y};
}

bool iOS_Button::PressedButton() const {
    return std::ranges::any_of(Input::touches(),
                               [&](const Touch& touch) { return (touch.position - screenPos).length() < size; });
}

void iOS_Button::onFrame() {
    const bool wasTouching = std::exchange(isTouching, !Input::touches().empty());
    // Acts only in the frame where touches go from none to some, so a finger sliding onto the
    // button does nothing.
    if (!wasTouching && PressedButton()) PressedButtonEffect();
}

void iOS_Button::onDrawScreen() {
    // Drawing counts y from the top, `screenPos` from the bottom: on a height of 1000, y 100 and
    // size 80 give a top edge of 860.
    const Rect myRect{screenPos.x - size / 2, Screen::height() - screenPos.y - size / 2, size, size};
    Screen::drawPicture(myRect, currentTexture(), white.withAlpha(0.2f));
}

void iOS_PauseAndContinue::PressedButtonEffect() { GameController::ChangePuaseState(); }

// Asked at each drawing, so the picture is also right when the pause was ended elsewhere, as by
// `Continue`.
Picture iOS_PauseAndContinue::currentTexture() const { return GameController::isPause ? continueButton : pauseButton; }

void iOS_Restart::PressedButtonEffect() { LoadLevelTransition::LoadLevel(LevelIndex::TITLE_SCREEN); }

}  // namespace lirrow
