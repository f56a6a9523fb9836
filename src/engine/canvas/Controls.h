#pragma once

#include <functional>

#include "engine/canvas/Canvas.h"

namespace lirrow {

/// A rectangle on a canvas that can be pressed: by a tap or click that does not turn into a drag, or by Return or the
/// pad's confirm button while it has the focus. The focus shows once a key has moved it, and visits only controls that
/// take input and are in the window.
class Control : public Component {
public:
    Vec2 size{100, 100};
    bool interactable = true;

    static Ref<Control> focused() { return focused_; }
    void focus() { focused_ = this; }
    /// Its middle, in pixels from the bottom left of the window.
    Vec2 screenPosition() const;
    /// Live and interactable, as are its groups.
    bool takesInput() const;

    virtual void press() = 0;

    static inline bool focusShows = false;  ///< from a key's move to a pointer's press

private:
    static inline Ref<Control> focused_;
};

class Button : public Control {
public:
    std::function<void()> onClick;

    void press() override;
};

class Toggle : public Control {
public:
    bool isOn = false;
    Ref<Object> mark;  ///< active while it is on

    void press() override;
};

/// Shows the chosen option, and all of them when it is pressed.
class DropDown : public Control {
public:
    std::vector<std::string> options;
    int value = 0;
    TextStyle style;

    void press() override;

    /// The one whose list shows, if any. It has all input until an option is chosen or the list is dismissed.
    static Ref<DropDown> opened() { return opened_ && opened_->takesInput() ? opened_ : nullptr; }
    static void close() { opened_ = nullptr; }
    int highlighted = 0;  ///< the option of the open list that Return would choose

private:
    static inline Ref<DropDown> opened_;
};

}  // namespace lirrow
