/*
 * Shows the signs for touch steering. The base class decides in each frame whether its overlay
 * shows: first it waits for a free screen and a landed star, then teaches until both directions
 * were used, then goes by height. Subclasses call that step first and turn `isShowing` and
 * `myColor` into images. `iOS_ControlAutoDisable` switches whole sets on and off by mode, scheme
 * and pause.
 */
#include "menus/hud/TouchOverlays.h"

#include "core/Utility.h"
#include "engine/input/Input.h"
#include "menus/hud/Steering.h"

namespace lirrow {
namespace {

// Relies on the order of the `EndState` values: `STRAIGHTUP` and whatever follows it count.
bool isEndingUnderWay() { return CharacterManager::endState >= CharacterManager::EndState::STRAIGHTUP; }

}  // namespace

void iOS_ControlUIParent::RefresAllUI() {
    // Only raises a flag shared by all overlays; the first one to run its frame lowers it and
    // refreshes them all.
    if (CharacterManager::gameStage != CharacterManager::STAGE::END || !isEndingUnderWay()) refreshAll = true;
}

void iOS_ControlUIParent::RefreshUI() {
    refresh = true;
    minShowTime = MIN_SHOW_TIME();
    hasInputLeft = hasInputRight = false;
}

bool iOS_ControlUIParent::InputLeft() const { return steers(is2P, true); }

bool iOS_ControlUIParent::InputRight() const { return steers(is2P, false); }

Color iOS_ControlUIParent::colorSet() {
    using enum CharacterManager::STAGE;
    switch (CharacterManager::gameStage) {
        case III: return {1, 0.8, 0.5};
        case V: return white;
        case VI:
        case END: return {0.3, 0.7, 1};
        default: return {0, 1, 1};
    }
}

void iOS_ControlUIParent::onCreate() {
    bTr = Utility::GetBTr();
    AwakeMore();
}

void iOS_ControlUIParent::onFrame() {
    if (isEndingUnderWay()) refresh = false;
    if (std::exchange(refreshAll, false)) {
        for (iOS_ControlUIParent& overlay : findAll<iOS_ControlUIParent>()) overlay.RefreshUI();
    }
    // The tint moves only while showing, so an overlay that fades out keeps the colour it had.
    if (isShowing) Utility::LerpApproach(myColor, colorSet(), 1);

    if (!activated) {
        isShowing = false;
        // A finger already down, say from a menu, must be lifted first, or it would count as
        // steering.
        activated = Input::touches().empty() && CharacterManager::reachGround;
    } else if (refresh) {
        Teach();
    } else {
        FollowHeight();
    }
}

void iOS_ControlUIParent::Teach() {
    isShowing = true;
    hasInputLeft |= InputLeft();
    hasInputRight |= InputRight();
    if (!hasInputLeft || !hasInputRight) return;
    // Tested before the countdown, so a minimum time of 0 ends the teaching in the very frame
    // where both directions are complete.
    refresh = minShowTime > 0;
    minShowTime -= Time::delta();
}

void iOS_ControlUIParent::FollowHeight() {
    // Being low uses up the 15 s and being higher restores them: 10 s low and 3 s above leave 8.
    // Between the two heights the overlay keeps its present state, which prevents flicker.
    if (bTr->z() < REAPEAR_HEIGHT()) {
        disapearingTimer -= Time::delta();
    } else {
        Utility::Approach(disapearingTimer, REAPEAR_COLD_DOWN, 1);
    }
    if (disapearingTimer <= 0) isShowing = true;
    if (isShowing && bTr->z() > DISAPEAR_HEIGHT()) {
        isShowing = false;
        // Hiding starts the full wait again, so a quick dive does not bring the overlay back.
        disapearingTimer = REAPEAR_COLD_DOWN;
    }
}

void iOS_FollowingButton::AwakeMore() {
    myIMG = object().get<Image>();
    Utility::SetAlpha(myIMG, alphaMax);
}

void iOS_FollowingButton::onFrame() {
    iOS_ControlUIParent::onFrame();
    Utility::Approach(alphaMod, isShowing ? 1 : 0, isShowing ? alphaAdSp : alphaDeSp);
    Utility::Approach(alphaMax, activated && steers(is2P, isLeft) ? fullAlpha : darkAplah, alphaAdSp);
    // Brightness times visibility: an idle zone in full view has 0.5 * 1, and one in use rises to
    // 1.
    myIMG->color = myColor.withAlpha(alphaMax * alphaMod);
}

void iOS_JoystickUI::onFrame() {
    iOS_ControlUIParent::onFrame();
    Utility::Approach(alpha, isShowing ? alphaMax : 0, isShowing ? 1 : 0.1f);
    Paint();

    const float target = InputLeft() ? -xOffSet : InputRight() ? xOffSet : 0;
    // Covers a share of the remaining way: at 0.02 s per frame a fifth, so a knob 30 away is 24
    // away afterwards.
    joystickTr->setLocalPosition(lerp(joystickTr->localPosition(), xAxis * target, lerpSp * Time::delta()));
}

void iOS_JoystickUI::Paint() {
    joystickIMG->color = myColor.withAlpha(alpha);
    baseIMG->color = myColor.withAlpha(alpha * baseAlphaMod);
    // At alpha 0 the images are switched off altogether, which is also how `onStart` leaves them.
    for (Image& image : {joystickIMG, baseIMG}) image.setEnabled(alpha > 0);
}

void iOS_ControlAutoDisable::onFrame() {
    const bool wanted = twoplayerMode == CharacterManager::twoPlayerMod &&
                        iOScontrolScheme == CharacterManager::iOSControlScheme && !GameController::isPause;
    // Acts only on a change. Since `isEnable` begins as true, the children must be active in the
    // scene at first; otherwise a set wanted from the start would stay off.
    if (std::exchange(isEnable, wanted) == wanted) return;
    for (Object& overlay : myChildren) overlay.setActive(wanted);
}

}  // namespace lirrow
