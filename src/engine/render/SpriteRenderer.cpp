/*
 * Spans a sprite's rectangle from its object's world axes, and uses that one patch for both bounds
 * and drawing, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/pipeline/Painter.h"

namespace lirrow {
namespace {

/// The sprite's rectangle in the world, from its object's position.
Patch rectangleOf(const SpriteRenderer& sprite) {
    const Object::Frame& frame = sprite.object().world();
    const Vec3 across = frame.axes[0] * sprite.size.x;
    const Vec3 up = frame.axes[sprite.plane == SpriteRenderer::Plane::XY ? 1 : 2] * sprite.size.y;
    // The patch starts at the bottom left corner, relative to the object. Size 2 by 2 with a
    // centred pivot starts one unit left and one down.
    return {-(across * sprite.pivot.x + up * sprite.pivot.y), across, up};
}

}  // namespace

Bounds SpriteRenderer::bounds() const {
    const Patch patch = rectangleOf(*this);
    // Adding the two half edges per axis gives a box that holds the rectangle at any turn.
    return {object().position() + patch.at({0.5, 0.5}), (magnitudes(patch.across) + magnitudes(patch.up)) / 2};
}

void SpriteRenderer::draw(Painter& painter, const View& view) const {
    if (!material.picture || color.a <= 0) return;
    painter.quad(painter.brush(material), view.project(object().position(), rectangleOf(*this)), color);
}

}  // namespace lirrow
