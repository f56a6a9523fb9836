#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// Pulls the camera's focus toward itself. Its object's x scale is its radius, and the object must carry its tag.
class CameraAttractor : public Behaviour {
public:
    static constexpr const char* tag = "CameraAttractor";

    float powerMax = 1;
    float lockZoneRatio = 0;  ///< within this share of the radius the pull is full
    bool active = true;

    float AttractingPower() const;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;

    float radius = 0, actualPowerMax = 0;
};

/// A soft wall that keeps the camera's focus on its forward side. Its object must carry its tag.
class CameraRepulsor : public Behaviour {
public:
    static constexpr const char* tag = "CameraRepulsor";

    float repulseLerpPower = 0.5f;  ///< the share of an intrusion that is pushed back
    bool active = true;

    Vec3 RepulsingVector(Vec3 originPos);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;

    Vec3 directionVector;
    float actualLerpPower = 0;
};

/// Lifts the walls "CameraRepulsor_left" and "CameraRepulsor_right", its children, from chapter III on.
class Lv1RepulsorManager : public Behaviour {
private:
    void onStart() override;
    void onFrame() override;

    Ref<CameraRepulsor> leftScript, rightScript;
};

/// Its four children, "CameraRepulsor_top", "_bottom", "_left" and "_right", frame chapter III until it is finished.
class Lv3RepulsorManager : public Behaviour {
private:
    void onStart() override;
    void onFrame() override;

    std::array<Ref<CameraRepulsor>, 4> walls;
};

/// On an attractor under a tree's star: lets the camera go once the star is lit.
class TreeStarAttractorManager : public Behaviour {
private:
    void onFrame() override;
};

/// On an attractor under a light node: draws the camera while the node waits to be lit.
class TreeSymbolAttractorManager : public Behaviour {
private:
    void onFrame() override;
};

}  // namespace lirrow
