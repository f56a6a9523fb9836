#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// One of the crowd that races with the pair, deep behind it, and goes out at the snow.
/// Its child "BlueTrail" carries its particles.
class SpeedingStar : public Behaviour {
public:
    /// Draws a new place near star A. The orbit takes over again in the next frame.
    void SetOffSet() { targetOffSet = Random::looks.inSphere() * 100 - yAxis * 50; }

private:
    void onCreate() override;
    void onFrame() override;
    void orbit();
    void fade();
    Routine DestorySelf();

    Ref<Object> aTr, stageVmark;
    std::vector<Ref<SpriteRenderer>> myRdrs;
    Vec3 targetOffSet;
    float r = 0, theta = 0, phi = 0;  ///< its place on a sphere round star A; the angles in radians
    float spTheta = 0, spPhi = 0;
    bool isDead = false;
};

/// Sends forty speeding stars after the pair, one by one, during the run.
class SpeedingStarGenerator : public Behaviour {
public:
    Template prefabTr;

private:
    void onFrame() override;

    float timer = 0;
    int countMax = 40;  ///< still to come
};

}  // namespace lirrow
