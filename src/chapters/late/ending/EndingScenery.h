#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A piece of the ending that needs the pair. Under the title and the credits it switches itself off.
class InGamePiece : public Behaviour {
    void onStart() final;
    virtual void setUp() {}
};

/// Starts its object's animator: in the game when the sky is lit, and elsewhere at once.
class EndingAnimationStart : public Behaviour {
    void onStart() override;
    void onFrame() override;

    Ref<Animator> myAnimator;
};

/// Leads the line of light over from the snow tower to the last one as the camera climbs between them.
class EndEnergyPillarPositioning : public InGamePiece {
public:
    float offSet = 200;  ///< it stands still for this far next to each tower

private:
    void setUp() override;
    void onFrame() override { Positioning(); }
    void Positioning();

    Ref<Object> bottomPosTr, topPosTr;
};

/// Moves sideways just enough to keep the camera between its children "EndTower_Left" and "EndTower_Right".
class BackgroundFollow : public InGamePiece {
    void setUp() override;
    void onFrame() override;

    Ref<Object> leftTr, rightTr;
};

/// A row of tile places that keeps pace with the camera, so that neither of its ends is on the screen.
class TopNebulaLocator : public Behaviour {
public:
    int myNebulaCount = 3;
    float individualNebulaWidth = 80;
    Vec3 leftEdgePos;

    Vec3 rightEdgePos() const { return leftEdgePos + xAxis * (individualNebulaWidth * (myNebulaCount - 1)); }

private:
    void onStart() override { leftEdgePos = object().position(); }
    void onFrame() override;
};

/// One switch and one rate, for an animation to set, over all the particle systems under its object.
class SpeedLineParticleControl : public Behaviour {
public:
    bool enable = false;
    float emissionRate = 30;

private:
    void onCreate() override { speedLinePars = object().getAllInChildren<ParticleSystem>(); }
    void onFrame() override;

    std::vector<Ref<ParticleSystem>> speedLinePars;
};

/// Only marks an object.
class EndingAutoLighten : public Behaviour {};

}  // namespace lirrow
