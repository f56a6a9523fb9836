#pragma once

#include <optional>

#include "engine/render/Picture.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// Draws the images and texts under its object over the cameras' view, parents first and children in order.
/// They are placed by their objects' local x and y (up), turn about z, and scale. The origin is the middle of the
/// window, and the units are such that 1136 by 640 always fits into it.
class Canvas : public Component {
public:
    static constexpr Vec2 designSize{1136, 640};

    int order = 0;              ///< higher is in front, and asked first
    bool takesKeyFocus = true;  ///< arrow keys and the d-pad move a focus among its controls

    /// The window's size in canvas units.
    static Vec2 windowSize();

    /// For the engine.
    static void handleInput();
    static void drawAll();
    /// The live ones, from back to front. Valid until the next call.
    static std::span<Canvas* const> all();

private:
    void onEnable() override { live_.join(*this, seat_); }
    void onDisable() override { live_.leave(seat_); }

    static inline Roster<Canvas> live_;
    Seat seat_;
};

/// Moves an object's origin, and all under it, from the middle of the window to another point of it.
class Anchor : public Component {
public:
    explicit Anchor(Vec2 point = {0.5, 0.5}) : point(point) {}

    Vec2 point;  ///< (0, 0) is the bottom left and (1, 1) the top right
};

/// Acts on everything under its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
};

class Image : public Component {
public:
    Picture picture;  ///< none is a plain rectangle
    Color color = white;
    Vec2 size{100, 100};
    bool additive = false;
    bool blocksTaps = false;     ///< hides the controls behind it from the pointer
    std::optional<Rect> covers;  ///< in place of position and size: a share of the window, from its bottom left
};

class Text : public Component {
public:
    std::string text;
    TextStyle style;
};

}  // namespace lirrow
