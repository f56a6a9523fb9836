/*
 * Draws the widgets of the canvases with the current painter, and works out the window's size in
 * design units. drawAll() visits each widget with its placement, which turns the widget's own
 * coordinates into pixels and carries its alpha, and picks the drawing function by the widget's
 * type. The frame round the focused control follows that control, and the open list comes after
 * everything else.
 */
#include "engine/canvas/Placement.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

void drawImage(Painter& painter, const Image& image, const Placement& placement) {
    const Placement filled = placement.filledBy(image);
    // The width and height of the upright box round the image, which may be turned. An image 200
    // wide in a window 1000 wide is skipped once its center is 600 or more from the window's
    // center.
    const Vec2 reach{std::abs(filled.across.x) + std::abs(filled.up.x),
                     std::abs(filled.across.y) + std::abs(filled.up.y)};
    const Vec2 offCenter = filled.origin - Screen::size() / 2;
    const bool isInWindow =
        2 * std::abs(offCenter.x) < Screen::width() + reach.x && 2 * std::abs(offCenter.y) < Screen::height() + reach.y;
    if (!isInWindow || image.color.a <= 0) return;
    const Brush brush = painter.brush({.picture = image.picture,
                                       .blend = image.additive ? Blend::Additive : Blend::Alpha,
                                       .color = white.withAlpha(placement.alpha)});
    painter.quad(brush, painter.onScreen(filled.toScreen({-0.5, -0.5}), filled.across, filled.up), image.color);
}

void drawText(Painter& painter, const Placement& placement, std::string_view text, const TextStyle& style) {
    painter.text(painter.brush({.color = white.withAlpha(placement.alpha)}),
                 painter.onScreen(placement.origin, placement.across, placement.up), text, style);
}

void drawLine(Painter& painter, const Placement& placement, std::span<const Vec2> points, float width, Color color) {
    static std::vector<BandPoint> band;
    band.clear();
    for (const Vec2 point : points) {
        const Vec2 pixel = placement.toScreen(point);
        // The width is given in the widget's units, so it is scaled to pixels like the points.
        band.push_back({{pixel.x, pixel.y, 0}, width * placement.up.length(), color});
    }
    painter.band(painter.brush({.color = white.withAlpha(placement.alpha)}), band, nullptr);
}

/// A thin line round a rectangle with round corners.
void drawFrame(Painter& painter, const Placement& placement, Vec2 size, Color color) {
    constexpr int stepsPerCorner = 10;
    constexpr float thickness = 1.4f, largestRadius = 36;
    // Never more than half the shorter side, so a frame 40 high gets a radius of 20 and its ends
    // become half circles.
    const float radius = std::min({size.x / 2, size.y / 2, largestRadius});
    std::array<Vec2, 4 * (stepsPerCorner + 1) + 1> points;
    auto point = points.begin();
    float angle = 0;
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec2 center{corner.x * (size.x / 2 - radius), corner.y * (size.y / 2 - radius)};
        for (int step = 0; step <= stepsPerCorner; ++step) {
            // The angle isn't advanced at a corner's first point. Each corner thus starts in the
            // direction in which the last one ended, and the line between them is the straight
            // side.
            if (step > 0) angle += pi / 2 / stepsPerCorner;
            *point++ = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
        }
    }
    // The extra last point closes the outline.
    points.back() = points.front();
    drawLine(painter, placement, points, thickness, color);
}

void drawOption(Painter& painter, const DropDown& list, const Placement& placement, int index) {
    TextStyle centered = list.style;
    centered.align = Align::Center;
    // An index outside the options leaves the text blank.
    if (index >= 0 && index < std::ssize(list.options)) drawText(painter, placement, list.options[index], centered);
}

void drawClosedList(Painter& painter, const DropDown& list, const Placement& placement) {
    const Color lineColor = list.style.color * white.withAlpha(0.45f);
    // The arrow sits in the middle of a square at the right end. For a list of 280 by 56 the tip
    // is at 112, -4 and the arms rise by 8 to +4, which centers it on the row's height.
    const Vec2 tip{(list.size.x - list.size.y) / 2, -list.size.y / 14};
    const float arm = list.size.y / 7;
    drawFrame(painter, placement, list.size, lineColor);
    drawLine(painter, placement, std::array{tip + Vec2{-arm, arm}, tip, tip + Vec2{arm, arm}}, 2, lineColor);
    drawOption(painter, list, placement, list.value);
}

void drawOpenList(Painter& painter, const DropDown& list) {
    constexpr Color ground = rgb(0x0a1024, 0.92f);
    for (int index = 0; index < std::ssize(list.options); ++index) {
        const Placement row = Placement::of(list.object()).ofOption(list, index);
        // The patch starts at the row's corner, half the size back from its middle, and spans the
        // full size from there.
        const Patch patch =
            painter.onScreen(row.toScreen(list.size / -2), row.across * list.size.x, row.up * list.size.y);
        painter.quad(painter.brush({}), patch, lerp(ground, white, index == list.highlighted ? 0.14f : 0));
        drawOption(painter, list, row, index);
    }
}

void drawFocus(Painter& painter, const Control& control, const Placement& placement) {
    // Swings between 0.35 and 0.65 about every two seconds. Real time keeps it moving while game
    // time stands still.
    const float breath = 0.5f + 0.15f * std::sin(Time::realNow() * 3);
    drawFrame(painter, placement, control.size, white.withAlpha(breath));
}

}  // namespace

Vec2 Canvas::windowSize() {
    // Dividing by the smaller ratio makes the result at least the design size both ways. If the
    // design were 1600 by 900, a window of 1600 by 1200 would have ratios of 1 and 1.33 and
    // measure 1600 by 1200.
    return Screen::size() / std::min(Screen::width() / designSize.x, Screen::height() / designSize.y);
}

std::span<Canvas* const> Canvas::all() {
    // The list is reused, so a span from an earlier call doesn't outlast the next one.
    static std::vector<Canvas*> sorted;
    sorted.clear();
    live_.forEach([](Canvas& canvas) {
        // The upper bound puts a canvas behind those of equal order, so ties keep the sequence in
        // which they are visited.
        sorted.insert(std::ranges::upper_bound(sorted, canvas.order, {}, &Canvas::order), &canvas);
    });
    return sorted;
}

void Canvas::drawAll() {
    Painter* painter = Painter::current();
    if (!painter) return;
    const Control* focus = Control::focusShows ? Control::focused().get() : nullptr;
    visitWidgets([&](const Component& widget, const Placement& placement) {
        if (placement.alpha <= 0) return;
        if (const auto* image = dynamic_cast<const Image*>(&widget)) {
            drawImage(*painter, *image, placement);
        } else if (const auto* text = dynamic_cast<const Text*>(&widget)) {
            drawText(*painter, placement, text->text, text->style);
        } else if (const auto* list = dynamic_cast<const DropDown*>(&widget)) {
            drawClosedList(*painter, *list, placement);
        }
        if (focus && &widget == focus && placement.canvas->takesKeyFocus && focus->takesInput())
            drawFocus(*painter, *focus, placement);
    });
    // Drawn last, so that its rows cover the widgets beneath them.
    if (const Ref<DropDown> list = DropDown::opened()) drawOpenList(*painter, list);
}

}  // namespace lirrow
