/*
 * Shows and hides the pictures that teach steering. `ControlUI` runs four overridable steps per
 * frame: decide whether to show, remember what was steered, set the alpha, set the place.
 * `LandingHint` instead reacts to the star's height and sideways distance, and leaves the manner
 * of fading to its subclasses. The remaining classes pick a hint by input device or blink until a
 * key is used.
 */
#include "menus/hud/ArrowHints.h"

#include "core/Utility.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "menus/hud/Steering.h"

namespace lirrow {

void ControlUI::onStart() {
    SetSprite();
    playerTr = isPlayer2 ? Utility::GetBTr() : Utility::GetATr();
}

void ControlUI::onFrame() {
    // This reads the `pushed` flags before the next step renews them, so the decision rests on the
    // previous frame's steering.
    ShowHintManager();
    TurnOnAndOffHintAfterControlLearned();
    SetAlphaEngine();
    SetUIPos();
}

bool ControlUI::IsPlaying() const {
    return CharacterManager::reachGround && (!isPlayer2 || CharacterManager::twoPlayerMod);
}

void ControlUI::SetShowHint(bool wanted) {
    // Only a real change restarts the easing; resetting the ratio in every frame would keep the
    // alpha from reaching its goal.
    if (std::exchange(showHint, wanted) != wanted) toAlphaSetRatio = 0;
}

void ControlUI::TurnOnAndOffHintAfterControlLearned() {
    const auto remember = [this](bool left, bool& pushed, float& timer) {
        // Steering refills the direction's timer. With 20 s, left used at 0 s and right at 15 s
        // leave both learned until 20 s, when left lapses and the hint may return.
        if (steers(isPlayer2, left)) timer = pushedRefreshTime;
        pushed = timer > 0;
        if (pushed) timer -= Time::delta();
    };
    remember(true, pushedLeft, leftTimer);
    remember(false, pushedRight, rightTimer);
}

void ControlUI::SetAlphaEngine() {
    const float alphaSet = showHint ? (showHeight - playerTr->z()) / showHeight : 0;
    Utility::Approach(toAlphaSetRatio, 1, showHint ? 2 : 0.5f);
    // The ratio grows to 1, after which the alpha equals its goal exactly and follows the star: at
    // height 0.5 of 2 that is 0.75.
    alpha = lerp(alpha, alphaSet, toAlphaSetRatio);
    for (SpriteRenderer& sprite : mySprite) sprite.color.a = alpha;
}

void iOS_ControlUI::SetAlphaEngine() {
    Utility::Approach(toAlphaSetRatio, 1, showHint ? 1 : 0.02f);
    alphaMod = lerp(alphaMod, showHint ? 1 : 0, toAlphaSetRatio);
    alpha = showHint ? std::sin(sp * Time::now()) : 0;
    // The two pictures share `alphaMod` between them: an `alpha` of 0.3 gives them 0.3 and 0.7 of
    // it.
    mySprites[0]->color.a = alphaMod * alpha;
    mySprites[1]->color.a = alphaMod * (1 - alpha);
}

void iOS_ControlUI::SetUIPos() {
    constexpr float distance = 50;
    object().setPosition(Utility::CamTr()->position() - yAxis * distance);
}

void LandingHint::onStart() {
    playerTr = Utility::GetATr();
    myRdr = object().child("KeyboardArrow").get<SpriteRenderer>();
}

void LandingHint::onFrame() {
    const float height = playerTr->z(), strayed = std::abs(object().x() - playerTr->x());
    if (height > showHeight || strayed > showWidth || !showHint) {
        Hide();
        // The hint follows the star only while invisible and before a landing, so it never jumps
        // in sight. A star that slides away low over the lake leaves it behind; `landed` is
        // cleared only by rising above `showHeight`.
        if (alpha == 0 && !landed) object().setX(playerTr->x());
    } else {
        // Halfway up and halfway out, the nearness is 0.5 * 0.5 = 0.25.
        Show((1 - height / showHeight) * (1 - strayed / showWidth));
        landed = true;
    }
    if (height > showHeight) landed = false;
    myRdr->color = white.withAlpha(alpha);
}

void KeyBoardUI::onStart() {
    // Must come first, because it sets `playerTr` to the first player's star, which is replaced
    // below.
    LandingHint::onStart();
    if (!isP2) return;
    playerTr = Utility::GetBTr();
    if (!CharacterManager::instance().forcedTwoPlayerMod) object().setActive(false);
}

void PS4UI::Show(float /*nearness*/) { Utility::Approach(alpha, 1, 1); }

void PS4UI::Hide() { Utility::Approach(alpha, 0, 1); }

void HintForDevice::onFrame() {
    const bool isPlaying = !GameController::isPause;
    keyboardHint->setActive(isPlaying && !Input::hasGamepad());
    gamepadHint->setActive(isPlaying && Input::hasGamepad());
    secondPlayerHint->setActive(isPlaying);
}

void MinimalismControl::onFrame() {
    Utility::LerpApproach(alpha, cancelDisplay ? 0 : 0.8f + 0.3f * std::sin(3 * Time::now()), 5);
    // Never cleared again, so one press of either key ends the blinking for good.
    cancelDisplay |= Input::held(Key::Left) || Input::held(Key::Right);
}

void MinimalismControl::onDrawScreen() {
    constexpr float aspect = 375.f / 161;
    const float height = 0.08f * Screen::height();
    // Only the star's x is projected, so its rise does not move the picture.
    const float starX = Utility::cam()->worldToScreen(xAxis * playerTr->x()).x;
    // On a screen 1000 high the picture is 80 high and about 186 wide, with its top at 660 and its
    // middle at 700.
    const Rect controlRect{starX + 0.1f * Screen::width(), 0.7f * Screen::height() - height / 2, height * aspect,
                           height};
    Screen::drawPicture(controlRect, controlTexture, {0.5, 0.5, 0.5, alpha});
}

}  // namespace lirrow
