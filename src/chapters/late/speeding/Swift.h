#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Scenery: a bird that climbs almost as fast as the camera, which overtakes it at the place where it was built.
class Swift : public Behaviour {
public:
    float pace = 0.88f;  ///< its share of the camera's speed
    float phase = 0;     ///< of its wingbeat and its weaving

private:
    void onStart() override;
    void onAfterFrame() override;

    Vec3 home;
};

}  // namespace lirrow
