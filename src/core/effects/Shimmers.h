#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A sprite that fades in while a star is near, and stays.
class Lightened : public Behaviour {
    void onFrame() override;

    static constexpr float range = 30;
    float alpha = 0;
};

/// A sprite whose alpha swells and ebbs, a little out of step with its neighbours.
class LightSinWave : public Behaviour {
public:
    float alphaSet = 0.5f;
    float A = 0.3f;  ///< the swing to either side
    float w = 5;     ///< radians per second

private:
    void onStart() override;
    void onFrame() override;

    float phi = 0, t = 0;
};

/// A star on a canvas that twinkles and slowly turns.
class UIStarShines : public Behaviour {
    void onStart() override;
    void onFrame() override;

    float phi = 0;
};

/// Swells and shrinks inside a bubble, its parent, until that is broken.
class BubbleStarBreath : public Behaviour {
    void onFrame() override;

    static constexpr float sizeMin = 1, sizeMax = 3;
};

/// A ring on the water that widens, fades and begins again.
class WaterWave : public Behaviour {
public:
    float ScaleSpeed = 17;  ///< seconds per unit of scale
    float originalScale = 4.5f;

private:
    void onFrame() override;

    static constexpr float fadingScale = 5.3f, lastScale = 5.6f;
};

/// Swings to and fro about its y axis once star A has come near.
class WindSpin : public Behaviour {
public:
    float SpinSpeed = 10;  ///< degrees per second

private:
    void onFrame() override;

    static constexpr float wakingHeight = 200;
    float windirection = 1;
};

/// Two stars that part and meet again, with a line stretched between them.
class SnowStar : public Behaviour {
    void onFrame() override;

    static constexpr float starSpeed = 4, shortest = 0.5f, longest = 3;
    bool longer = true;
};

}  // namespace lirrow
