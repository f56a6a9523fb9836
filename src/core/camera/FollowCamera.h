#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// Keeps its object at the camera's x.
class FollowCamera : public Behaviour {
private:
    void onFrame() override;
};

/// Keeps its object where it was built, as seen from the camera in x and z.
class FollowCamera_2 : public Behaviour {
private:
    void onCreate() override;
    void onFrame() override;

    float relativeX = 0, relativeZ = 0, originY = 0;
};

}  // namespace lirrow
