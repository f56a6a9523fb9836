#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A joystick that appears under a finger: its pivot trails the finger, and the side that the finger is on steers.
class VirtualJoystickInput : public Behaviour {
public:
    static constexpr float MIN_OFF_SET = 5;   ///< pixels beyond the pivot that steer
    static constexpr float MAX_OFF_SET = 15;  ///< pixels that the pivot trails at most

    static inline Vec2 pivot1P, pivot2P;

    static bool SwipeLeft();
    static bool SwipeRight();
    static bool SwipeLeft2P();
    static bool SwipeRight2P();

private:
    void onFrame() override;

    bool setPivot1P = false, setPivot2P = false;
};

}  // namespace lirrow
