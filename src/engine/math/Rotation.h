#pragma once

#include "engine/math/Vector.h"

namespace lirrow {

/// A unit quaternion. Angles are degrees; the default is no turn.
struct Rotation {
    /// Turns about z, then x, then y.
    static Rotation euler(Vec3 angles);
    static Rotation euler(float x, float y, float z) { return euler({x, y, z}); }
    static Rotation about(Vec3 axis, float angle);
    /// Takes +z to `forward`, and +y as near to `up` as it can. No turn for a zero direction.
    static Rotation looking(Vec3 forward, Vec3 up = yAxis);

    /// The Euler angles, each in [0, 360).
    Vec3 angles() const;
    constexpr Rotation inverse() const { return {-x, -y, -z, w}; }

    friend constexpr bool operator==(Rotation, Rotation) = default;
    /// First `b`, then `a`.
    friend Rotation operator*(Rotation a, Rotation b);
    friend constexpr Vec3 operator*(Rotation r, Vec3 v) {
        const Vec3 axis{r.x, r.y, r.z};
        const Vec3 twice = cross(axis, v) * 2;
        return v + twice * r.w + cross(axis, twice);
    }

    float x = 0, y = 0, z = 0, w = 1;
};

/// Goes the shorter way round.
Rotation lerp(Rotation from, Rotation to, float fraction);
/// Swings a vector about the origin at an even pace, while its length changes evenly too.
Vec3 slerp(Vec3 from, Vec3 to, float fraction);

}  // namespace lirrow
