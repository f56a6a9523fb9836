#include "engine/canvas/Controls.h"

#include "engine/canvas/Placement.h"

namespace lirrow {

Vec2 Control::screenPosition() const { return Placement::of(object()).origin; }

bool Control::takesInput() const { return isLive() && interactable && Placement::of(object()).interactable; }

void Button::press() {
    // A copy, since the action may replace or destroy the button's own.
    if (const auto action = onClick) action();
}

void Toggle::press() {
    isOn = !isOn;
    if (mark) mark->setActive(isOn);
}

void DropDown::press() {
    if (options.empty()) return;
    opened_ = this;
    highlighted = value;
}

}  // namespace lirrow
