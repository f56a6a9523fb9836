#pragma once

#include "engine/scene/Behaviour.h"

// Small things along the way that answer a passing star.

namespace lirrow {

/// Bursts into its particles, and stops luring star B.
class breakBubble : public Behaviour {
public:
    float rangeMod = 8;  ///< its reach, for each unit of its x scale

private:
    void onStart() override { breakDist = rangeMod * object().localScale().x; }
    void onFrame() override;

    float breakDist = 0;
};

/// A ring of bubbles that a star sets spinning as it passes sideways.
class BubbleCollect : public Behaviour {
public:
    bool foreground = false;  ///< then it only idles

private:
    void onStart() override { spinRange = 6 * object().worldScale().x; }
    void onFrame() override;

    static constexpr float idleSpeed = 10, kickSpeed = 80, kickableBelow = 40;
    float spinSpeed = idleSpeed, spinRange = 0;
};

/// Brightens once it has been touched, and then lets its star out.
class CrystalCollect : public Behaviour {
public:
    std::array<Ref<Object>, 2> playerTr;
    Ref<Object> myStar;
    float collectRange = 0;
    bool collected = false;

private:
    void onStart() override;
    void onFrame() override;

    float myAlpha = 0.1f;
};

/// Brightens near a star, begins to spin, and opens its sibling "Light_Back".
class WarmFloorActivate : public Behaviour {
    void onStart() override;
    void onFrame() override;

    static constexpr float chargeRange = 10, fullScale = 7;
    Ref<Object> backLight;
    bool beginScale = false;
};

/// Turns its object about its own axes, in degrees per second.
class TestLv3Spin : public Behaviour {
public:
    float XspinSpeed = 0, YspinSpeed = 30, ZspinSpeed = 0;

private:
    void onFrame() override { object().turn(Vec3{XspinSpeed, YspinSpeed, ZspinSpeed} * Time::delta()); }
};

}  // namespace lirrow
