#pragma once

#include "engine/math/Vector.h"

namespace lirrow {

class Camera;

inline Vec3 magnitudes(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

/// A box along the axes. It is empty until it is given a size.
struct Bounds {
    Vec3 center, halfSize{-1, -1, -1};

    bool isEmpty() const { return halfSize.x < 0; }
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
    Bounds bounds(float margin = 0) const {
        return low_.x > high_.x ? Bounds{}
                                : Bounds{(low_ + high_) / 2, (high_ - low_) / 2 + Vec3::all(std::abs(margin))};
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
    Bounds toEye(const Bounds& box) const {
        const auto reach = [&](Vec3 axis) { return dot(box.halfSize, magnitudes(axis)); };
        return {toEye(box.center), {reach(right_), reach(up_), reach(forward_)}};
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

    /// Whether a box in the eye's space may show in a view that is `widening` times as wide and high.
    bool sees(const Bounds& box, float widening = 1) const {
        const Vec3 nearest = magnitudes(box.center) - box.halfSize;
        const float farthest = box.center.z + box.halfSize.z;
        const Vec2 half = halfSizeAt(farthest) * widening;
        return farthest >= near_ && nearest.z <= far_ && nearest.x <= half.x && nearest.y <= half.y;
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
