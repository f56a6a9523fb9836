#pragma once

namespace lirrow {

/// Seconds that its owner counts down and refills.
struct Countdown {
    constexpr Countdown() = default;
    constexpr explicit Countdown(float length) : duration(length), t(length) {}

    constexpr void refill() { t = duration; }

    float duration = 0;
    float t = 0;  ///< time left
};

}  // namespace lirrow
