/*
 * Turns a frame's touches, mouse and keys into presses of controls, choices in an open list and
 * moves of the focus. Pointers are handled before keys, and both find their controls by walking
 * the widgets from back to front. A press waits in `taps` across frames until its pointer lifts or
 * strays. While a drop-down's list is open, it takes the lifted taps and the keys in place of the
 * other controls.
 */
#include "engine/canvas/Placement.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

// Keeps the mouse's tap apart from those of fingers, which share the same list.
constexpr long mouseId = std::numeric_limits<long>::min();
constexpr float longestTap = 14;  ///< canvas units; a pointer that strays farther is dragging

/// A pointer that is down and has not strayed.
struct Tap {
    long pointer;
    Vec2 start;
    // Found once, when the pointer lands, so a lift slightly outside the control still presses it.
    Ref<Control> control;
};

std::vector<Tap> taps;

/// What a pointer meets first.
struct Hit {
    Control* control = nullptr;
    const Image* cover = nullptr;
};

// Later widgets are drawn in front, so each hit replaces the one before it, and at most one of the
// two fields ends up set.
Hit hitAt(Vec2 pixel) {
    Hit hit;
    visitWidgets([&](Component& widget, const Placement& placement) {
        if (!placement.interactable) return;
        if (auto* control = dynamic_cast<Control*>(&widget)) {
            if (control->interactable && placement.holds(control->size, pixel)) hit = {control, nullptr};
        } else if (const auto* image = dynamic_cast<const Image*>(&widget); image && image->blocksTaps) {
            // An image under a control's own object is visited after that control and would
            // otherwise hide it from its own taps.
            const bool isPartOfControl = hit.control && image->object().findInParents<Control>().get() == hit.control;
            if (!isPartOfControl && placement.filledBy(*image).holds({1, 1}, pixel)) hit = {nullptr, image};
        }
    });
    return hit;
}

void press(Control& control) {
    // Read before the press, since the action may destroy the control and the log still needs its
    // path.
    const std::string path = control.object().path();
    try {
        control.press();
    } catch (const std::exception& error) {
        Log::error(format("Pressing {}: {}", path, error.what()));
    }
}

// Closes the list even if no option was hit, so a tap elsewhere dismisses it and leaves the value
// alone.
void tapOpenList(DropDown& list, Vec2 pixel) {
    const Placement placement = Placement::of(list.object());
    for (int index = 0; index < std::ssize(list.options); ++index) {
        if (placement.ofOption(list, index).holds(list.size, pixel)) list.value = index;
    }
    DropDown::close();
}

void beginTap(long pointer, Vec2 pixel) {
    Control::focusShows = false;
    // Leaves at most one tap per pointer, even if an earlier one never got its lift.
    std::erase_if(taps, [&](const Tap& tap) { return tap.pointer == pointer; });
    taps.push_back({pointer, pixel, hitAt(pixel).control});
}

void followTap(long pointer, Vec2 pixel, bool lifted) {
    const auto found = std::ranges::find(taps, pointer, &Tap::pointer);
    if (found == taps.end()) return;
    const Tap tap = *found;
    // The limit is scaled to pixels: in a window 1280 pixels and 640 units high, 14 units are 28
    // pixels.
    const bool strayed = (pixel - tap.start).length() > longestTap * Screen::height() / Canvas::windowSize().y;
    if (strayed || lifted) taps.erase(found);
    if (strayed || !lifted) return;
    // Comes before the tap's own control, so that nothing behind an open list is pressed.
    if (const Ref<DropDown> list = DropDown::opened()) return tapOpenList(list, pixel);
    // Asked again at the lift, as the control may have stopped taking input since the pointer
    // landed.
    if (tap.control && tap.control->takesInput()) press(tap.control);
}

void handlePointers() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == Touch::Phase::Began) beginTap(touch.id, touch.position);
        followTap(touch.id, touch.position, touch.phase == Touch::Phase::Ended);
    }
    if (!Input::touches().empty()) return;  // the first finger is also the mouse
    if (Input::wentDown(Key::Mouse0)) beginTap(mouseId, Input::pointer());
    // A click shorter than a frame still reads as held in its first frame, so it begins here and
    // lifts in the next.
    followTap(mouseId, Input::pointer(), !Input::held(Key::Mouse0));
}

bool mayHaveFocus(const Control& control) {
    const Placement placement = Placement::of(control.object());
    // `takesInput` has to come first: it is false for an object under no canvas, whose `canvas` is
    // null.
    return control.takesInput() && placement.canvas->takesKeyFocus && Screen::whole().contains(placement.origin) &&
           !hitAt(placement.origin).cover;
}

std::vector<Control*> focusableControls() {
    std::vector<Control*> controls;
    visitWidgets([&](Component& widget, const Placement&) {
        if (auto* control = dynamic_cast<Control*>(&widget)) controls.push_back(control);
    });
    // Filtering waits until the walk is over, because the check walks the canvases again through
    // `hitAt`, and the span from `Canvas::all` is valid only until its next call.
    std::erase_if(controls, [](const Control* control) { return !mayHaveFocus(*control); });
    return controls;
}

/// How far a step is for the focus: straight ahead is nearer than off to the side, and behind is out of reach.
float effortOf(Vec2 step, Vec2 direction) {
    const float ahead = step.x * direction.x + step.y * direction.y;
    const float aside = std::abs(step.x * direction.y - step.y * direction.x);
    // Going right, a step of (30, 10) costs 30 + 2 * 10 = 50, so one of (45, 0) is preferred. The
    // focused control itself is 0 ahead and thus out of reach.
    return ahead > 1 ? ahead + 2 * aside : infinity;
}

void moveFocus(Vec2 direction) {
    const std::vector<Control*> controls = focusableControls();
    if (controls.empty()) return;
    Control::focusShows = true;
    const Control* from = Control::focused().get();
    // Without a focus among these controls, the key only places it on the first one. Past this
    // line `from` is not null.
    if (std::ranges::find(controls, from) == controls.end()) return controls.front()->focus();
    const auto effort = [&](const Control* to) {
        return effortOf(to->screenPosition() - from->screenPosition(), direction);
    };
    Control* nearest = std::ranges::min(controls, {}, effort);
    // With nothing in that direction the minimum is still some control, at infinite effort, and
    // the focus stays put.
    if (effort(nearest) < infinity) nearest->focus();
}

Vec2 directionPressed() {
    const auto pressed = [](Key key, Key pad) { return Input::wentDown(key) || Input::wentDown(pad) ? 1 : 0; };
    return {pressed(Key::Right, Key::PadRight) - pressed(Key::Left, Key::PadLeft),
            pressed(Key::Up, Key::PadUp) - pressed(Key::Down, Key::PadDown)};
}

void handleKeys() {
    const Vec2 direction = directionPressed();
    const bool confirms = Input::wentDown(Key::Return) || Input::wentDown(Key::Pad0);
    if (const Ref<DropDown> list = DropDown::opened()) {
        // An empty list gives 0 and not -1, as `clamp` needs its bounds in order.
        const int last = std::max(0, static_cast<int>(list->options.size()) - 1);
        // Option 0 is at the top and up is +1, so up takes the highlight from 2 to 1.
        list->highlighted = std::clamp(list->highlighted - roundToInt(direction.y), 0, last);
        if (confirms) list->value = list->highlighted;
        if (confirms || Input::wentDown(Key::Escape) || Input::wentDown(Key::Pad1)) DropDown::close();
    } else if (direction != Vec2{}) {
        moveFocus(direction);
    } else if (const Ref<Control> control = Control::focused(); confirms && control && mayHaveFocus(control)) {
        press(control);
    }
}

}  // namespace

void Canvas::handleInput() {
    handlePointers();
    handleKeys();
}

}  // namespace lirrow
