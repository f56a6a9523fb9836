#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace lirrow {

template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float toRadians(float degrees) { return degrees * (pi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / pi); }

constexpr float clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float clamp01(float value) { return clamp(value, 0, 1); }

/// The fraction is clamped into 0 to 1, here and in every other `lerp`.
constexpr float lerp(float from, float to, float fraction) { return from + (to - from) * clamp01(fraction); }

/// How far the value has come between the two, 0 to 1.
constexpr float progress(float from, float to, float value) {
    return from == to ? (value < to ? 0.f : 1.f) : clamp01((value - from) / (to - from));
}

/// Eases a fraction in and out.
constexpr float smooth(float fraction) {
    const float t = clamp01(fraction);
    return t * t * (3 - 2 * t);
}

/// Brings a value into [0, period).
inline float wrap(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    return wrapped < period && wrapped > 0 ? wrapped : 0;
}

/// Halves go to the even neighbour.
inline int roundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

/// The floats from `min` to `max`. A single number stands for itself.
struct Range {
    constexpr Range(Number auto value) : Range(value, value) {}
    constexpr Range(Number auto low, Number auto high) : min(static_cast<float>(low)), max(static_cast<float>(high)) {}

    float min, max;
};

}  // namespace lirrow
