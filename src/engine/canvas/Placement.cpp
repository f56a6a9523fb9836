/*
 * Works out where an object lies in the window, as an origin in pixels and the pixel vectors of
 * one local unit across and up. `of` climbs to the nearest canvas and composes the way back down
 * with `ofChild`, which also gathers the groups' alpha and interactability. Hit tests run the
 * other way, from a pixel to local units.
 */
#include "engine/canvas/Placement.h"

#include "engine/render/Screen.h"

namespace lirrow {
namespace {

Vec2 pointOfWindow(float across, float up) { return {across * Screen::width(), up * Screen::height()}; }

// Effects accumulate downward: alpha 0.5 within 0.5 gives 0.25, and no child can make itself
// interactable again.
Placement withGroupOf(const Object& object, Placement placement) {
    if (const Ref<CanvasGroup> group = object.find<CanvasGroup>(); group && group->enabled()) {
        placement.alpha *= clamp01(group->alpha);
        placement.interactable &= group->interactable;
    }
    return placement;
}

}  // namespace

Placement Placement::of(const Object& object) {
    const Canvas* canvas = object.findInParents<Canvas>().get();
    if (canvas && &canvas->object() != &object) return of(object.parent()).ofChild(object);
    const float unit = Screen::height() / Canvas::windowSize().y;
    // The canvas's own position, turn and scale are not applied, only its group.
    return withGroupOf(object, {Screen::size() / 2, {unit, 0}, {0, unit}, 1, canvas && canvas->isLive(), canvas});
}

Placement Placement::ofChild(const Object& child) const {
    const auto carried = [&](Vec3 step) { return across * step.x + up * step.y; };
    Placement result = *this;
    // Uses the parent's axes, so an object's own scale does not stretch its position.
    result.origin += carried(child.localPosition());
    result.across = carried(child.localRotation() * xAxis) * child.localScale().x;
    result.up = carried(child.localRotation() * yAxis) * child.localScale().y;
    if (const Ref<Anchor> anchor = child.find<Anchor>())
        result.origin += pointOfWindow(anchor->point.x - 0.5f, anchor->point.y - 0.5f);
    // The anchor's shift is measured from the window's middle: (1, 0.5) moves right by half its
    // width.
    return withGroupOf(child, result);
}

Vec2 Placement::toLocal(Vec2 pixel) const {
    const Vec2 offset = pixel - origin;
    // The determinant of the two axes. It is zero when a scale is zero, and the infinite result
    // then lies outside every finite rectangle.
    const float area = across.x * up.y - across.y * up.x;
    if (area == 0) return {infinity, infinity};
    return Vec2{offset.x * up.y - offset.y * up.x, across.x * offset.y - across.y * offset.x} / area;
}

bool Placement::holds(Vec2 size, Vec2 pixel) const {
    const Vec2 local = toLocal(pixel);
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

Placement Placement::filledBy(const Image& image) const {
    Placement result = *this;
    if (const auto& share = image.covers) {
        result.origin = pointOfWindow(share->x + share->width / 2, share->y + share->height / 2);
        // Each axis spans the full side, so half a unit either way from the middle reaches the
        // edges.
        result.across = pointOfWindow(share->width, 0);
        result.up = pointOfWindow(0, share->height);
    } else {
        result.across = across * image.size.x;
        result.up = up * image.size.y;
    }
    return result;
}

Placement Placement::ofOption(const DropDown& list, int index) const {
    const bool unfoldsUpward = origin.y < Screen::height() / 2;
    // Three options lie 3, 2 and 1 rows up, or 1, 2 and 3 rows down, so the first is on top either
    // way.
    const int rowsUp = unfoldsUpward ? static_cast<int>(list.options.size()) - index : -1 - index;
    Placement result = *this;
    result.origin += up * (list.size.y * static_cast<float>(rowsUp));
    return result;
}

}  // namespace lirrow
