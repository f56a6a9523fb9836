#pragma once

#include <string_view>

#include "engine/render/Picture.h"
#include "engine/render/TextStyle.h"

namespace lirrow {

/// The window, and drawing over it from `Behaviour::onDrawScreen`, in pixels from the top left.
class Screen {
public:
    static float width() { return size_.x; }
    static float height() { return size_.y; }
    static Vec2 size() { return size_; }
    static Rect whole() { return {0, 0, width(), height()}; }
    /// For the backends.
    static void setSize(Vec2 size) { size_ = size; }

    static void drawPicture(Rect area, Picture picture, Color color = white);
    /// Aligned in the area, and wrapped at its width.
    static void drawText(Rect area, std::string_view text, const TextStyle& style);

private:
    static inline Vec2 size_{1280, 720};
};

/// Thin guides in the world, for `Behaviour::onDrawOutlines`.
struct Outlines {
    static void line(Vec3 from, Vec3 to, Color color);
    /// Both lie in the x-z plane.
    static void circle(Vec3 center, float radius, Color color);
    static void box(Vec3 center, Vec2 size, Color color);
};

}  // namespace lirrow
