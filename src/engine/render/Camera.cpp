/*
 * Finds the main camera and converts points between world, viewport and screen. The screen
 * versions only scale the viewport ones, which build a `View` on each call and so follow the
 * camera and screen as they are now.
 */
#include "engine/render/Camera.h"

#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/pipeline/View.h"
#include "engine/scene/Find.h"

namespace lirrow {

Ref<Camera> Camera::main() {
    const Ref<Object> tagged = findTagged(mainTag);
    return tagged ? tagged->find<Camera>() : nullptr;
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return scaled(worldToViewport(point), {Screen::width(), Screen::height(), 1});
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld({point.x / Screen::width(), point.y / Screen::height(), point.z});
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const View view(*this, Screen::size());
    const Vec3 seen = view.toEye(point);
    const Vec2 size = view.halfSizeAt(seen.z) * 2;
    // Where the view has no height there is no place to give, and dividing would fail.
    if (size.y == 0) return {};
    return {0.5f + seen.x / size.x, 0.5f + seen.y / size.y, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const View view(*this, Screen::size());
    const Vec2 size = view.halfSizeAt(point.z) * 2;
    // Reverses `worldToViewport`: with a view 40 wide, an x of 0.75 lies 10 to the right of the
    // axis.
    return view.toWorld({(point.x - 0.5f) * size.x, (point.y - 0.5f) * size.y, point.z});
}

Pixels Camera::capture() { return Rendering::capture(*this); }

}  // namespace lirrow
