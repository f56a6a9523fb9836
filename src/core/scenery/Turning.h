#pragma once

#include "engine/scene/Behaviour.h"

// Decoration that turns or drifts steadily, or starts at a random angle or size. Speeds are per second.

namespace lirrow {

/// Gives a component its choice of one of an object's axes.
struct ChoosesAxis {
    enum class AXIS { X, Y, Z };
};

/// Tumbles; about z, at a slow speed of its own.
class TitleSpin : public Behaviour {
public:
    float XspinSpeed = 0, YspinSpeed = 0, ZspinSpeed = 0;

private:
    void onStart() override { ZspinSpeed = static_cast<float>(Random::looks.whole(-3, 3)); }
    void onFrame() override { object().turn(Vec3{XspinSpeed, YspinSpeed, ZspinSpeed} * Time::delta()); }
};

class BlackHole : public Behaviour {
    void onFrame() override { object().turn(zAxis * (speed * Time::delta())); }

    static constexpr float speed = -50;
};

class SymbolSpin : public Behaviour {
    void onFrame() override { object().turn(yAxis * (speed * Time::delta())); }

    static constexpr float speed = 30;
};

class RotateSparkTrail : public Behaviour {
    void onFrame() override { object().turn(zAxis * (rSpeed * Time::delta())); }

    static constexpr float rSpeed = 240;
};

/// Turns about one of its own axes.
class Spinning : public Behaviour, public ChoosesAxis {
public:
    float speed = 80;
    AXIS myAxis = AXIS::Y;

private:
    void onFrame() override;
};

/// Runs one of its local Euler angles on: forward for x and y, backward for z.
class RotatingXYZ : public Behaviour, public ChoosesAxis {
public:
    float speed = 80;
    AXIS rotateAxis = AXIS::X;

private:
    void onFrame() override;
};

/// Rises steadily.
class TestMaskAnim : public Behaviour {
    void onFrame() override { object().move(zAxis * (speed * Time::delta())); }

    static constexpr float speed = 5;
};

/// Starts with one of its world Euler angles drawn from a range.
class RandomEuler : public Behaviour, public ChoosesAxis {
public:
    float min = 0, max = 360;
    AXIS axis = AXIS::Y;

private:
    void onStart() override;
};

/// Makes its object a little larger or smaller, once.
class RandomSize : public Behaviour {
public:
    float randomRange = 0.1f;
    bool keepRatio = true;

private:
    void onCreate() override;
};

}  // namespace lirrow
