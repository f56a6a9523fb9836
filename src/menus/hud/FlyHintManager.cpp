#include "menus/hud/FlyHintManager.h"

#include "core/Utility.h"
#include "menus/hud/Steering.h"

namespace lirrow {

void FlyHintManager::onStart() { aTr = Utility::GetATr(); }

void FlyHintManager::ClickToText() {
    // The touch area stays usable while the icon fades under the text, so the state is checked as
    // well.
    if (myState == STATE::ICON && iconAlpha > 0) myState = STATE::TEXT;
}

void FlyHintManager::onFrame() {
    if (myState != STATE::FINISHED) NoticeFlying();
    switch (myState) {
        case STATE::NONE: AwaitTrouble(); break;
        case STATE::ICON: ShowIcon(); break;
        case STATE::TEXT: ShowText(); break;
        case STATE::FINISHED: Finish(); break;
    }
    touchAreaIMG->interactable = iconAlpha != 0;
    Utility::SetAlpha(iconIMG, iconAlpha * invitingPulse());
    TextIMG->alpha = textAlpha * invitingPulse();
}

void FlyHintManager::NoticeFlying() {
    // Climbing adds to the timer and pausing takes away at the same rate: 6 s up and 2 s off leave
    // 4.
    Utility::Approach(elevatingTimer, CharacterManager::instance().Elevating() ? infinity : 0, 1);
    const bool hasMovedOn = CharacterManager::gameStage > CharacterManager::STAGE::I;
    if (elevatingTimer > ELEVATING_DISABLE_TIME || hasMovedOn) myState = STATE::FINISHED;
}

void FlyHintManager::AwaitTrouble() {
    if (aTr->z() >= FLY_MIN_HEIGHT || CharacterManager::gameStage != CharacterManager::STAGE::I) {
        Utility::Approach(noFlyingTimer, 0, 1);
    } else if (!CharacterManager::instance().Elevating()) {
        // Low time counts only without climbing. Climbing while low holds the timer, and height
        // runs it down: 20 s low and 5 s high leave 15.
        noFlyingTimer += Time::delta();
    }
    if (noFlyingTimer > NO_FLY_TRIGGER_HINT_TIME) myState = STATE::ICON;
}

void FlyHintManager::ShowIcon() { Utility::Approach(iconAlpha, aTr->z() <= FLY_MIN_HEIGHT ? 1 : 0, 1); }

void FlyHintManager::ShowText() {
    Utility::Approach(iconAlpha, 0, 1);
    // The text stays for its minimum time even if the star rises at once. Later it fades above the
    // height and returns below it.
    if (aTr->z() > FLY_MIN_HEIGHT && ShowTextMinTime <= 0) return Utility::Approach(textAlpha, 0, textFadeSpeed);
    ShowTextMinTime -= Time::delta();
    Utility::Approach(textAlpha, 1, 1);
}

void FlyHintManager::Finish() {
    Utility::Approach(iconAlpha, 0, 1);
    Utility::Approach(textAlpha, 0, textFadeSpeed);
    // Destruction waits for both fades; if nothing was ever shown, it comes at once.
    if (iconAlpha == 0 && textAlpha == 0) object().destroy();
}

}  // namespace lirrow
