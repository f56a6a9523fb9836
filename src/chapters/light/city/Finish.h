#pragma once

#include "core/shared_state/City.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Ends chapter III a while after its last sub-level: opens the storm gate and sets the pair's lift going.
class Level3Finished : public Behaviour, public CityFinish {
public:
    Ref<Object> finalSubLevel;
    Ref<Object> mystTr;  ///< the storm gate
    Ref<Object> particleTr;
    float Delay = 10;

private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> checkPointTr;
};

/// A sprite that fades in some time after the finish.
class Lv3FinishedLightUp : public Behaviour {
public:
    float delay = 0;
    float alphaSp = 1;

private:
    void onFrame() override;

    float alpha = 0;
};

/// Particles that start some time after the finish.
class Lv3FinishedParticleEmit : public Behaviour {
public:
    float delay = 0;

private:
    void onStart() override { object().get<ParticleSystem>().emitting = false; }
    void onFrame() override;
};

/// A pillar of light that wakes, after the finish, as the camera passes its child "Bottom". It then belongs to chapter
/// IV.
class Lv3PilarLightUp : public Behaviour {
public:
    bool active = false;
    float alphaSp = 0.5f;

private:
    void onStart() override;
    void onFrame() override;
    void Wake();

    std::vector<Ref<ParticleSystem>> pars;
    std::vector<Ref<SpriteRenderer>> rdrs;
    Ref<Object> bottomTr;
    float alpha = 0;
};

/// A sprite that fades in, after the finish, as the camera passes it.
class Lv3StationLightUp : public Behaviour {
public:
    float zOffSet = 0;
    float alphaSp = 1;
    bool active = false;

private:
    void onFrame() override;

    float alpha = 0;
};

/// The world tree. It shows plainer pictures as it comes nearer, and after the finish fills with light up to the
/// camera.
class AxisMundiSpriteManager : public Behaviour {
public:
    std::array<float, 2> switchPoint{120, 350};  ///< how far it has come when the second and third picture take over
    float fullylitHeight = 800;                  ///< above its child "Bottom"
    float litRatio = 0.025f;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void CrossFade();
    void FillWithLight();
    void WriteMask();

    static constexpr float switchTime = 5;
    static constexpr float MIN_CHARGE_RATIO = 0.005f, CHARGE_SPEED = 0.1f, MIN_CHARGE_SPEED_LERP = 0.25f;
    static constexpr float sharpEdge = 0.01f, softEdge = 0.3f;
    std::array<Ref<SpriteRenderer>, 3> darkRdr;
    std::array<float, 3> darkAlpha{1, 0, 0};
    Ref<SpriteRenderer> litRdr;
    Ref<Object> bottomTr;
    float startYpos = 0;
    float maskWidth = sharpEdge, maskAlpha = 0;
};

}  // namespace lirrow
