#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace lirrow {

/// Kept as given, even outside 0 to 1, and clamped only when drawn.
struct Color {
    constexpr Color() = default;
    constexpr Color(Number auto r, Number auto g, Number auto b) : Color(r, g, b, 1) {}
    constexpr Color(Number auto r, Number auto g, Number auto b, Number auto a)
        : r(static_cast<float>(r)), g(static_cast<float>(g)), b(static_cast<float>(b)), a(static_cast<float>(a)) {}

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Takes another's red, green and blue, and keeps its own alpha.
    constexpr void setRgb(Color other) { *this = other.withAlpha(a); }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend constexpr Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }

    float r = 0, g = 0, b = 0, a = 0;
};

inline constexpr Color white{1, 1, 1}, black{0, 0, 0};

/// A colour from its 0xRRGGBB code.
constexpr Color rgb(std::uint32_t code, float alpha = 1) {
    return {(code >> 16 & 255) / 255.f, (code >> 8 & 255) / 255.f, (code & 255) / 255.f, alpha};
}

constexpr Color lerp(Color from, Color to, float fraction) { return from + (to - from) * clamp01(fraction); }

}  // namespace lirrow
