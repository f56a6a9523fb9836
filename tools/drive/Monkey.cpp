/*
 * Presses keys and moves a finger by dice, one plan at a time: changeMind() draws a plan, and
 * play() repeats it each frame until timeLeft_ runs out, because Hands lets go of whatever is not
 * pressed again.
 */
#include "drive/Monkey.h"

#include "core/flow/GameController.h"
#include "engine/Engine.h"
#include "engine/canvas/Controls.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/system/Time.h"

namespace lirrow {

// Escape is held back while there is no GameController.
void Monkey::play(Hands& hands) {
    if ((timeLeft_ -= Time::realDelta()) <= 0) changeMind();
    for (const int player : {0, 1}) hands.steer(player, sides_[player]);
    const bool wouldQuit = key_ == Key::Escape && !GameController::findInstance();
    if (key_ && !wouldQuit) hands.hold(*key_);
    if (finger_) hands.touch(*finger_ += swipe_ * Time::realDelta());
}

// A finger that is down is lifted by the next plan, so one touch never runs into another.
void Monkey::changeMind() {
    timeLeft_ = once(12) ? dice_.between(2, 12) : dice_.between(0.02f, 1);
    for (float& side : sides_) side = static_cast<float>(dice_.whole(-1, 2));
    key_.reset();
    swipe_ = {once(2) ? 0 : dice_.between(-300, 300), 0};

    // Merely steering, a finger keeps clear of the buttons along the top.
    const float reach = mischief_ == Mischief::Steering ? 0.7f : 1;
    const Vec2 spot{dice_.between(0, Screen::width()), dice_.between(0, Screen::height() * reach)};
    finger_ = !finger_ && once(5) ? std::optional(spot) : std::nullopt;
    if (mischief_ == Mischief::Anything) meddle();
}

void Monkey::meddle() {
    if (once(3)) key_ = static_cast<Key>(dice_.whole(0, static_cast<int>(Key::Count)));
    if (key_ == Key::R && !once(5)) key_.reset();  // or no game would get far
    if (once(200)) Engine::pauseApplication(true);
    if (once(100)) InputFeed::gamepad(once(2));
    if (once(20)) InputFeed::trigger(once(2) ? Trigger::Left : Trigger::Right, once(3) ? 1 : 0);

    auto controls = findAll<Control>();
    std::erase_if(controls, [](const auto& control) { return !control->takesInput(); });
    if (!finger_ || controls.empty()) return;
    finger_ = controls[dice_.whole(0, static_cast<int>(controls.size()))]->screenPosition();
    swipe_ = {};
    timeLeft_ = 0.1f;
}

}  // namespace lirrow
