#pragma once

#include <span>
#include <string_view>

#include "engine/math/Vector.h"

namespace lirrow {

// clang-format off
enum class Key {
    Left, Right, Up, Down, Return, Space, Escape,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // Gamepad: 0 to 3 the face, 4 and 5 the shoulders, 6 and 7 the triggers, 8 back, 9 start, 10 and 11 the sticks, 12 guide.
    Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad8, Pad9, Pad10, Pad11, Pad12,
    PadLeft, PadRight, PadUp, PadDown,
    Mouse0,  ///< the primary pointer: the mouse button or the first finger
    Mouse1,
    Other,   ///< any key without a name here
    Count
};
// clang-format on

enum class Trigger { Left, Right };

struct Touch {
    enum class Phase { Began, Held, Ended };

    long id;
    Vec2 position;  ///< pixels from the bottom left
    Phase phase;    ///< a finger is still listed in the frame in which it lifts
};

/// This frame's input.
class Input {
public:
    static bool held(Key key);
    static bool wentDown(Key key);
    static bool wentUp(Key key);
    /// Any key, button or finger.
    static bool anyHeld();
    static bool anyWentDown();

    /// In the order in which they landed.
    static std::span<const Touch> touches();
    /// The mouse or the first finger, in pixels from the bottom left.
    static Vec2 pointer();

    /// A gamepad trigger, 0 to 1, by one of its names: "XboxLT", "L2", "L2_WIN", "XboxRT", "R2", "R2_WIN". Others read
    /// 0.
    static float axis(std::string_view name);
    static bool hasGamepad();
};

/// Where a backend, a test or the pilot presses things. The game sees them from the next frame on.
class InputFeed {
public:
    static void key(Key key, bool down);
    static void mouse(Vec2 position);
    /// A finger lands or moves.
    static void touch(long id, Vec2 position);
    static void lift(long id);
    static void trigger(Trigger side, float value);
    static void gamepad(bool attached);

    /// For the engine: makes what was fed this frame's input.
    static void beginFrame();
};

}  // namespace lirrow
