#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Fades the sprites under it with the camera's height: for things so far away that climbing never leaves them behind.
class FadesWithHeight : public Behaviour {
public:
    Curve opacityAt;

private:
    void onAfterFrame() override;

    float shownOpacity = -1;
};

/// Keeps its particle system before the camera, and sets its rate by the camera's height.
class AirAroundCamera : public Behaviour {
public:
    Curve rateAt;
    float lead = 0;  ///< how far above the camera, into which the pair is about to climb

private:
    void onAfterFrame() override;
};

}  // namespace lirrow
