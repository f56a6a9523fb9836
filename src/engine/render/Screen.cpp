/*
 * Draws pictures, text and guide lines over the window through the painter of the running frame,
 * and draws nothing when there is none. Callers measure areas from the top left, while the painter
 * is given points measured from the bottom left. Guides start as world points and go through the
 * main camera first.
 */
#include "engine/render/Screen.h"

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Painter.h"

namespace lirrow {
namespace {

// On a screen 720 high, an area at y 100 with height 50 has its bottom at 720 - 100 - 50 = 570.
Vec2 bottomLeftOf(Rect area) { return {area.x, Screen::height() - area.y - area.height}; }

void drawGuide(std::span<const Vec3> points, Color color) {
    constexpr float thickness = 1.5f;
    Painter* painter = Painter::current();
    const Ref<Camera> camera = Camera::main();
    if (!painter || !camera) return;
    std::vector<BandPoint> band;
    for (const Vec3 point : points) {
        const Vec3 onScreen = camera->worldToScreen(point);
        // Points that are not in front of the camera are left out, and the band joins those that
        // remain.
        if (onScreen.z > 0) band.push_back({onScreen, thickness, color});
    }
    // The points are already in screen pixels, so no view is passed.
    painter->band(painter->brush({}), band, nullptr);
}

}  // namespace

void Screen::drawPicture(Rect area, Picture picture, Color color) {
    Painter* painter = Painter::current();
    if (!painter || color.a <= 0) return;
    const Patch patch = painter->onScreen(bottomLeftOf(area), {area.width, 0}, {0, area.height});
    painter->quad(painter->brush({.picture = std::move(picture)}), patch, color);
}

void Screen::drawText(Rect area, std::string_view text, const TextStyle& style) {
    Painter* painter = Painter::current();
    if (!painter) return;
    const Vec2 anchor = anchorOf(style.align);
    // The anchor is a share of the area: 0.5 across a width of 200 puts the origin 100 from the
    // left edge.
    const Vec2 origin = bottomLeftOf(area) + Vec2{area.width * anchor.x, area.height * anchor.y};
    painter->text(painter->brush({}), painter->onScreen(origin, {1, 0}, {0, 1}), text, style, area.width);
}

void Outlines::line(Vec3 from, Vec3 to, Color color) { drawGuide(std::array{from, to}, color); }

void Outlines::circle(Vec3 center, float radius, Color color) {
    constexpr int segments = 48;
    // The extra point falls on the first one and closes the circle.
    std::array<Vec3, segments + 1> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / segments;
        points[i] = center + Vec3{std::cos(angle), 0, std::sin(angle)} * radius;
    }
    drawGuide(points, color);
}

void Outlines::box(Vec3 center, Vec2 size, Color color) {
    const Vec3 right{size.x / 2, 0, 0}, up{0, 0, size.y / 2};
    // Side -1 draws the left and bottom edges, side 1 the right and top ones.
    for (const float side : {-1.f, 1.f}) {
        line(center + right * side - up, center + right * side + up, color);
        line(center + up * side - right, center + up * side + right, color);
    }
}

}  // namespace lirrow
