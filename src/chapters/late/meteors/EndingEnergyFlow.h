#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Makes the flows of star A's burn-out ahead of time, one a frame, when chapter VI begins.
class EndEnergyFlowManager : public Behaviour {
public:
    Template endFlowPrefab;

private:
    void onFrame() override;
    Routine Generate();

    static constexpr int FLOW_COUNT_MAX = 100;
    bool done = false;
};

/// One mote of star A's light. It wakes when that star burns out, circles it, crosses to star B and sinks into it.
/// Its object carries particles and a trail, and a sprite for its head.
class EndingEnergyFlow : public Behaviour {
public:
    enum class STATE { A, B, ABSORB };
    STATE myState = STATE::A;

private:
    void onCreate() override;
    void onAfterFrame() override;
    void wake();
    void ActivatedUpdate();
    void circle();
    void cross();
    void sink();
    void Rotate();
    void shine();
    void Follow() { object().setPosition(followCenterPos + offSetDir * offSetRadius); }
    Routine Death();

    static constexpr float rSpeedMod_MAX = 3;
    Vec3 followCenterPos, offSetDir;
    float offSetRadiusOrigin = 0, offSetRadius = 0, offSetRadiusMax = 0;
    float a = 0, b = 0;  ///< its polar angle from the z axis and its azimuth, in radians
    float rSpeed = 0, rSpeed2 = 0, rSpeedMod = 1;
    float toBdelay = 0;
    float centerPosAtoBratio = 1;  ///< what it circles: star A at 1, star B at 0
    float shrinkSp = 0, shrinkSpeedMax = 0;
    float alpha = 1;
    bool isActivated = false, isDead = false;
    Ref<ParticleSystem> myPar;
    Ref<SpriteRenderer> headRdr;
};

}  // namespace lirrow
