#pragma once

#include "engine/math/Vector.h"

namespace lirrow {

class Camera;

struct Sphere {
    static constexpr float none = -1;  ///< the radius of what shows nothing

    Vec3 center;
    float radius = 0;
};

/// A parallelogram, as a corner and two sides.
struct Patch {
    Vec3 origin, across, up;

    Vec3 at(Vec2 point) const { return origin + across * point.x + up * point.y; }
};

/// The box around the points that it is shown.
class Extent {
public:
    void include(Vec3 point) {
        low_ = {std::min(low_.x, point.x), std::min(low_.y, point.y), std::min(low_.z, point.z)};
        high_ = {std::max(high_.x, point.x), std::max(high_.y, point.y), std::max(high_.z, point.z)};
    }
    Sphere sphere(float margin = 0) const {
        if (low_.x > high_.x) return {{}, Sphere::none};
        return {(low_ + high_) / 2, distance(low_, high_) / 2 + margin};
    }

private:
    Vec3 low_ = Vec3::all(infinity), high_ = Vec3::all(-infinity);
};

/// A camera's projection at one moment, onto a target of some size.
/// Points become relative to the eye first of all, which keeps them exact far from the origin.
class View {
public:
    View(const Camera& camera, Vec2 targetSize);

    /// To the eye's space: x right, y up, and z the depth along the view axis.
    Vec3 toEye(Vec3 point) const { return turnToEye(point - eye_); }
    Vec3 turnToEye(Vec3 direction) const {
        return {dot(direction, right_), dot(direction, up_), dot(direction, forward_)};
    }
    Vec3 toWorld(Vec3 point) const { return eye_ + (right_ * point.x + up_ * point.y + forward_ * point.z); }

    /// From the eye's space to the x, y and w of a `Vertex`.
    Vec3 project(Vec3 point) const { return {point.x * zoom_.x, point.y * zoom_.y, flat_ ? 1 : point.z}; }
    Patch project(const Patch& patch) const {
        const auto side = [&](Vec3 step) { return Vec3{step.x * zoom_.x, step.y * zoom_.y, flat_ ? 0 : step.z}; };
        return {project(patch.origin), side(patch.across), side(patch.up)};
    }
    /// The same for a patch in the world that is given from a point.
    Patch project(Vec3 from, const Patch& patch) const {
        return project(Patch{toEye(from) + turnToEye(patch.origin), turnToEye(patch.across), turnToEye(patch.up)});
    }

    /// Half the width and height of what is seen at a depth.
    Vec2 halfSizeAt(float depth) const { return halfSize_ * (flat_ ? 1 : depth); }
    bool isInFront(float depth) const { return depth >= near_; }

    /// Whether a ball, in the eye's space, may show in a view that is `widening` times as wide and high.
    bool sees(Vec3 center, float radius, float widening = 1) const {
        const Vec2 half = halfSizeAt(center.z + radius) * widening;
        return center.z + radius >= near_ && center.z - radius <= far_ && std::abs(center.x) - radius <= half.x &&
               std::abs(center.y) - radius <= half.y;
    }

    /// Greater for what is drawn earlier; equal for points in one plane, whatever their rounding errors.
    float sortingDepth(Vec3 point) const;

private:
    Vec3 eye_, right_, up_, forward_;
    Vec2 halfSize_, zoom_;
    float near_, far_;
    bool flat_, sortsAlongAxis_;
};

}  // namespace lirrow
