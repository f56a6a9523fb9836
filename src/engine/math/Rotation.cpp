/*
 * Builds, combines and blends rotations through glm, and reads Euler angles back from them. What
 * glm computes returns through `fromGlm`, which restores the unit length that `inverse` and the
 * turning of vectors rely on.
 */
#include "engine/math/Rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace lirrow {
namespace {

// glm's constructor takes w first, while `Rotation` keeps it last.
glm::quat toGlm(Rotation r) { return {r.w, r.x, r.y, r.z}; }
glm::vec3 toGlm(Vec3 v) { return {v.x, v.y, v.z}; }

Rotation fromGlm(glm::quat q) {
    q = glm::normalize(q);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

Rotation Rotation::about(Vec3 axis, float angle) {
    if (angle == 0) return {};
    return fromGlm(glm::angleAxis(toRadians(angle), toGlm(axis.normalized())));
}

Rotation Rotation::euler(Vec3 angles) {
    return about(yAxis, angles.y) * about(xAxis, angles.x) * about(zAxis, angles.z);
}

Rotation Rotation::looking(Vec3 forward, Vec3 up) {
    const Vec3 ahead = forward.normalized();
    if (ahead == Vec3{}) return {};
    Vec3 right = cross(up, ahead).normalized();
    // With `up` along the view, any perpendicular will do: the part of x square to it, or z when
    // the view is nearly along x.
    if (right == Vec3{}) right = std::abs(ahead.x) < 0.9f ? (xAxis - ahead * ahead.x).normalized() : zAxis;
    return fromGlm(glm::quat_cast(glm::mat3(toGlm(right), toGlm(cross(ahead, right)), toGlm(ahead))));
}

Vec3 Rotation::angles() const {
    const Vec3 right = *this * xAxis, up = *this * yAxis, ahead = *this * zAxis;
    const float level = std::hypot(ahead.x, ahead.z);
    // Looking straight up gives -90, returned as 270.
    const float pitch = std::atan2(-ahead.y, level);
    // Looking straight along y, the turns about y and z are one; it is given as the former.
    const bool locked = level < 1e-3f;
    const float yaw = locked ? std::atan2(-right.z, right.x) : std::atan2(ahead.x, ahead.z);
    const float roll = locked ? 0 : std::atan2(right.y, up.y);
    return {wrap(toDegrees(pitch), 360), wrap(toDegrees(yaw), 360), wrap(toDegrees(roll), 360)};
}

Rotation operator*(Rotation a, Rotation b) {
    // Skipping the product for no turn returns the other rotation exactly, without rounding.
    if (a == Rotation{}) return b;
    if (b == Rotation{}) return a;
    return fromGlm(toGlm(a) * toGlm(b));
}

Rotation lerp(Rotation from, Rotation to, float fraction) {
    const glm::quat a = toGlm(from), b = toGlm(to);
    // A quaternion and its negative are the same turn, and flipping one when the dot product is
    // negative picks the shorter way.
    return fromGlm(glm::lerp(a, glm::dot(a, b) < 0 ? -b : b, clamp01(fraction)));
}

Vec3 slerp(Vec3 from, Vec3 to, float fraction) {
    const Vec3 start = from.normalized(), end = to.normalized(), axis = cross(start, end);
    // Parallel, opposite or zero vectors give no usable axis, so these blend in a straight line.
    if (axis.length() < 1e-4f) return lerp(from, to, fraction);
    const float angle = toDegrees(std::atan2(axis.length(), dot(start, end))) * clamp01(fraction);
    // Halfway from 2 along x to 4 along y is a vector of length 3 at 45 degrees.
    return Rotation::about(axis.normalized(), angle) * start * lerp(from.length(), to.length(), fraction);
}

}  // namespace lirrow
