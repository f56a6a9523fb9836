#pragma once

namespace lirrow {

/// The clocks, in seconds. Game time is real time multiplied by the time scale.
class Time {
public:
    static constexpr float fixedStep = 0.02f;

    /// The game time that this frame lasts; inside a fixed step or a contact, `fixedStep`.
    static float delta() { return delta_; }
    /// The real time that this frame lasts: above 0 and at most 0.1.
    static float realDelta() { return realDelta_; }
    static float now() { return static_cast<float>(now_); }
    static float realNow() { return static_cast<float>(realNow_); }
    static long frame() { return frame_; }

    static float scale() { return scale_; }
    /// Acts from the next frame on.
    static void setScale(float scale) { scale_ = scale > 0 ? scale : 0; }

private:
    friend class Engine;
    friend class Scheduler;

    static inline float delta_ = 1 / 60.f, realDelta_ = 1 / 60.f, scale_ = 1;
    static inline double now_ = 0, realNow_ = 0;
    static inline long frame_ = 0;
};

}  // namespace lirrow
