#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A Bézier curve of any degree, through at least two control points.
class Bezier {
public:
    explicit Bezier(std::vector<Vec2> controlPoints);

    float length() const { return _length; }
    Vec2 begin() const { return points.front(); }
    Vec2 Curve(float t) const;
    /// Along the tangent; the true derivative is this times the degree.
    Vec2 Derivative(float t) const;

private:
    /// De Casteljau's construction, until so many points are left at the front of `buf`.
    void Reduce(float t, std::size_t left) const;

    std::vector<Vec2> points;
    mutable std::vector<Vec2> buf;
    float _length = 0;
};

/// Steers its object's particles along a curve in the play plane. Each keeps its speed.
class PathParticle : public Behaviour {
public:
    std::vector<Vec3> points{{0, 0, 0}, {0, 0, 1}};  ///< control points, in its object's space

    std::vector<Vec3> worldPoints() const;

private:
    void onFrame() override;
    void onDrawOutlines() override;
    Bezier WorldCurve() const;

    static constexpr std::size_t BUFFER_LEN = 1000;
};

}  // namespace lirrow
