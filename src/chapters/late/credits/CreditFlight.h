#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

// Credits that are flown through: the pair dives into the depth, past the lines.

namespace lirrow {

/// Comes toward the camera, and goes along with a quarter of star A's climb.
class CreditBackgroundFollow : public Behaviour {
    void onFrame() override;
};

/// Lines up what is under "CreditTexts" and "CreditPics" into the depth, and brings it toward the camera.
class CreditDive : public Behaviour {
public:
    float DiveSpeed = 0;

private:
    void onStart() override;
    void onFrame() override;

    /// Each begins with its holder, which stays where it is.
    std::vector<Ref<Object>> CreditTexts, CreditPics;
};

/// At the chapter start `Credit`, the stars' trails stream toward the camera.
class CreditParticle : public Behaviour {
    void onStart() override;
    void onFrame() override;
    static void SetGameParticle(ParticleSystem& TargetSystem);

    static constexpr float GameParticleSpeed = 70;
    std::vector<Ref<ParticleSystem>> trailPars;
};

}  // namespace lirrow
