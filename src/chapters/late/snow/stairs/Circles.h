#pragma once

#include "core/shared_state/SnowWind.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The heights at which the three snow circles begin.
struct CircleMarks {
    static CircleMarks inScene();

    /// The flag of the circle that holds this height; null below the first.
    bool* flagAt(float z) const;
    /// Below the first circle, a status keeps its value.
    void refresh(bool& myCircleStatus, float z) const;

    float Circle1Mark = 0, Circle2Mark = 0, Circle3Mark = 0;
};

/// Unlocks the two lower circles as star A leaves them behind.
class SnowLevelCircleManager : public Behaviour, public SnowCircles {
public:
    static void StaticValueInitialize() { Circle1Unlocked = Circle2Unlocked = Circle3Unlocked = false; }

private:
    void onStart() override { marks = CircleMarks::inScene(); }
    void onFrame() override;

    static constexpr float circleHeight = 200;
    CircleMarks marks;
};

/// One of a row of far floors that light in turn once their circle is unlocked.
/// Its children "Normal" and "Lighted" hold the two looks.
class BackgroundSnowFloor : public Behaviour {
public:
    Ref<Object> prevSnowFloor;  ///< empty on the first of a row
    bool activated = false;

private:
    void onStart() override;
    void onFrame() override;
    void AwaitTurn();
    void LightUp();

    std::vector<Ref<SpriteRenderer>> myLightedFloors, myNormalFloors;
    Ref<SpriteRenderer> halo;
    CircleMarks marks;
    bool myCircleStatus = false;
    float waitTime = 0.4f;
};

/// A line that shows while the stair stars at its ends do, until its parent's symbol lights.
class SnowLineFade : public Behaviour {
public:
    Ref<Object> myStairStar1, myStairStar2;

private:
    void onStart() override { marks = CircleMarks::inScene(); }
    void onFrame() override;

    CircleMarks marks;
    bool myCircleStatus = false;
    float alpha = 0, waitFadetime = 0.5f;
};

}  // namespace lirrow
