#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace lirrow {

/// A small seeded generator that gives the same numbers on every machine.
class Dice {
public:
    explicit constexpr Dice(std::uint64_t seed) : state_(seed) {}

    /// Both ends included.
    float between(float low, float high) { return low + (high - low) * value(); }
    float in(Range range) { return between(range.min, range.max); }
    /// From `low` up to but without `high`; `low` when there is no such number.
    int whole(int low, int high);
    /// From 0 to 1.
    float value() { return static_cast<float>(next() >> 40) / 0xFFFFFF; }
    /// A point inside the sphere of radius 1.
    Vec3 inSphere();
    /// A direction.
    Vec3 onSphere();

private:
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }

    std::uint64_t state_;
};

/// Two streams, so that new art never changes a journey. A scene's layout rolls `Dice` of its own.
struct Random {
    static inline Dice play{1};   ///< whatever can change the course of the game
    static inline Dice looks{2};  ///< whatever is only seen or heard

    static void seed(std::uint64_t seed);
};

}  // namespace lirrow
