#pragma once

#include "core/shared_state/City.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// On the city's container: brings it one step toward the camera for every completed sub-level.
class SubLevel3DiveIn : public Behaviour, public CityDive {
public:
    void Dive();
    /// Sends its live particles along with the scenery.
    void SetGameParticle(ParticleSystem& TargetSystem) const;

    float diveDistance = 0;
    float OriginaldiveSpeed = 0;
    float DiveWaitTimeForCamera = 0;  ///< before the first dive

private:
    void onStart() override;
    void onFrame() override { Dive(); }
    void TakeUpStage();

    static constexpr float laterWaitTime = 5.5f, diveAc = 10;
    static constexpr float landingSpeed = 0.1f;  ///< without it the dive would slow down for ever
    CityStage::Level3Stage currentStage = CityStage::Level3Stage::None;
    float originalY = 0, diveSpeed = 0;
    std::vector<Ref<ParticleSystem>> trails;
};

/// Lets the world tree creep nearer with every sub-level, and its two glows come out as it does.
class Lv3TreeMove : public Behaviour {
public:
    float SubLevel0Y = 0, SubLevel1Y = 0, SubLevel2Y = 0, SubLevel3Y = 0, SubLevel4Y = 0, SubLevel5Y = 0;

    static constexpr float lag = 500;  ///< it stops so far behind the stage's depth

private:
    void onStart() override;
    void onFrame() override;

    static constexpr float speed = 3;
    Ref<SpriteRenderer> blur, lightUp;
};

/// Lets the sun sink with every sub-level.
class SunFall : public Behaviour {
public:
    float SubLevel0Z = 0, SubLevel1Z = 0, SubLevel2Z = 0, SubLevel3Z = 0, SubLevel4Z = 0, SubLevel5Z = 0;

private:
    void onFrame() override;

    static constexpr float speed = 3;
    float targetZ = 0;
};

}  // namespace lirrow
