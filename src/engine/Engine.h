#pragma once

#include <functional>

namespace lirrow {

/// Runs frames. Whoever owns the loop feeds the input, and calls this.
class Engine {
public:
    /// Loads the first scene at once.
    static void begin(int sceneIndex);
    /// One frame that lasts so much real time. Nothing in play depends on whether it is drawn.
    static void frame(float realSeconds, bool draw);
    /// The window lost the player's attention, or got it back.
    static void pauseApplication(bool paused);
    /// Destroys every object.
    static void end();

    /// The real time that the last frame spent drawing.
    static double drawSeconds();

    /// For tools: called when a frame is over, before what it destroyed or unloaded is gone.
    static inline std::function<void()> onFrameEnd;

private:
    static void advanceClocks(float realSeconds);
    static void runFixedSteps();
};

}  // namespace lirrow
