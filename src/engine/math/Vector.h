/*
 * Small float vectors and a rectangle, passed by value and mostly usable at compile time. The
 * operators build new values, and the compound forms assign their result back, so each rule of
 * arithmetic is written once. Lengths, distances and steps toward a target rest on one another:
 * `moveToward` uses `distance`, which uses `length`. Division by a scalar is unchecked;
 * `normalized` and `moveToward` guard against a zero length themselves.
 */
#pragma once

#include "engine/math/Scalar.h"

namespace lirrow {

struct Vec2 {
    constexpr Vec2() = default;
    // Each argument has its own type, so ints, floats and doubles can be mixed in one call; all
    // are narrowed to float here.
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    float length() const { return std::sqrt(x * x + y * y); }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }

    float x = 0, y = 0;
};

/// A point or direction: x right, z up the screen, y toward the camera.
struct Vec3 {
    constexpr Vec3() = default;
    constexpr Vec3(Number auto x, Number auto y, Number auto z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    static constexpr Vec3 all(float value) { return {value, value, value}; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }

    /// Of length 1, or zero when it is too short to have a direction.
    Vec3 normalized() const {
        const float size = length();
        // The threshold keeps a tiny length out of the division, which would give huge or
        // undefined components.
        return size > 1e-5f ? *this / size : Vec3{};
    }

    // Axes count from 0, and every index other than 0 and 1 gives z, so a wrong index goes
    // unnoticed.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    float x = 0, y = 0, z = 0;
};

inline constexpr Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1};

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: `cross(xAxis, yAxis)` is `zAxis`, and swapping the two negates it.
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
/// The product axis by axis.
constexpr Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// The fraction is clamped, so a value of 1.5 gives `to` rather than a point beyond it.
constexpr Vec3 lerp(Vec3 from, Vec3 to, float fraction) { return from + (to - from) * clamp01(fraction); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

/// Steps toward the target without passing it.
inline Vec3 moveToward(Vec3 from, Vec3 to, float step) {
    const float gap = distance(from, to);
    // With a gap of 10 and a step of 4 it goes 0.4 of the way. Returning `to` itself lands
    // exactly, without rounding, and a gap of 0 is never divided by.
    return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool contains(Vec2 point) const {
        // The left and lower edges belong to it, the far ones don't, so rectangles side by side
        // never share a point.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

}  // namespace lirrow
