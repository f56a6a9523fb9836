/*
 * Takes a camera's position, axes and lens once, so that a `View` does not follow later changes of
 * the camera. The constructor derives the visible half size at depth 1, or at any depth when flat,
 * and its inverse for projecting. `sortingDepth` measures along the axis or from the eye.
 */
#include "engine/render/pipeline/View.h"

#include "engine/render/Camera.h"

namespace lirrow {
namespace {

/// A quarter turn leaves traces of the other axes in a direction.
Vec3 cleaned(Vec3 direction) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-6f) direction[axis] = 0;
    }
    return direction.normalized();
}

}  // namespace

View::View(const Camera& camera, Vec2 targetSize)
    : eye_(camera.object().position()),
      right_(cleaned(camera.object().right())),
      up_(cleaned(camera.object().up())),
      forward_(cleaned(camera.object().forward())),
      near_(camera.nearPlane),
      far_(camera.farPlane),
      flat_(camera.orthographic),
      sortsAlongAxis_(camera.sortsAlongViewAxis || camera.orthographic) {
    const float halfHeight = flat_ ? camera.orthographicSize : std::tan(toRadians(camera.fieldOfView / 2));
    halfSize_ = {halfHeight * targetSize.x / targetSize.y, halfHeight};
    zoom_ = {1 / halfSize_.x, 1 / halfSize_.y};
}

float View::sortingDepth(Vec3 point) const {
    // Rounding to 1/1024 makes depths of 2 and 2.0001 both 2048, so tiny errors do not decide the
    // order.
    constexpr float stepsPerUnit = 1024;
    return std::floor((sortsAlongAxis_ ? dot(point, forward_) : distance(point, eye_)) * stepsPerUnit + 0.5f);
}

}  // namespace lirrow
