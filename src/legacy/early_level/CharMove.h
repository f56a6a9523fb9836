#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// One star of the two-star level, on keys of its own. The stars push each other away and rise while they are close;
/// past the end line they spiral about each other, and then merge.
class CharMove : public Behaviour {
public:
    static inline bool canFly = true;
    static inline float fallingTimer = 0;  ///< grounding that is left; each star counts it down

    float speed = 0;
    bool primaryChar = false;  ///< the faster of the two
    Ref<Object> otherTr;
    Key keyLeft = Key::Left, keyRight = Key::Right;

private:
    void onStart() override;
    void onFrame() override;
    void HorizontalControl();
    // `d` is the way to the other star, in x. These two return the sideways acceleration.
    float spiral(float d);
    float merge(float d);
    void moveSideways(float d, float interforce);
    void fly(bool close);
    static void countGroundingDown();

    static constexpr float primaryCharSpeedMaxMod = 1.5f, distMax = 100;
    static constexpr float upAc = 15, jumpSpeed = 5, upSpeedMax = 10, upSpeedCollided = 5, upDist = 5;
    static constexpr float spiralTime = 20, spiralDistance = 1;
    float a = 10, de = 30;  ///< steering away from the other star, and toward it
    float speedMax = 25;
    float upSpeed = -upSpeedMax;
    float spiralTimer = spiralTime;
    bool spiralAttractive = false;
};

}  // namespace lirrow
