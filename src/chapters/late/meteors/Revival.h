#pragma once

#include "core/scenery/Turning.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Darkens the world late in the fall, and lifts again with the revival.
class DeathBlackMask : public Behaviour {
    void onStart() override;
    void onFrame() override;
    Routine BlackOut();
    Routine fadeTo(float target);

    static constexpr float MAX_ALPHA = 0.6f, ALPHA_ADD_TIME = 5, delay = 8;
    Ref<SpriteRenderer> myRdr;
    float alpha = 0;
    bool started = false;
};

/// A glow on star A: a heartbeat at the end of the fall, a blaze in the revival, and out with the star.
class EndingCoreGlow : public Behaviour {
public:
    float ReViveDelay = 14;  ///< seconds of the fall before the first beat

private:
    void onStart() override;
    void onFrame() override;
    void pulse();
    void burn();
    Routine ExpandSelf();
    float scale() const { return object().localScale().x; }
    void grow(float perSecond);

    std::vector<Ref<SpriteRenderer>> myRdrs;
    float alpha = 0, alphaBase = 0, t = 0, localScaleOrign = 1;
    bool expanded = false, isShowing = false;
};

/// The sparks that star A sheds, ever more of them, while it burns.
class EndSpherSpark : public Behaviour {
public:
    enum class STATE { NONE, ALIVE, DEAD };
    STATE myState = STATE::NONE;

private:
    void onStart() override;
    void onFrame() override;
    void shed();

    static constexpr float EMISSION_RATE_MAX = 150, emissionGrowth = 10;
    Ref<ParticleSystem> myPar;
    float emissionRate = 0;
};

/// Keeps one turning thing at the speed of another.
class EndStarSphereParLockRotate : public Behaviour {
public:
    Ref<RotatingXYZ> myScript, toFollowScript;

private:
    void onFrame() override { myScript->speed = toFollowScript->speed; }
};

/// The faster something turns, the faster the gas under this object churns.
class BackgroundNebula : public Behaviour {
public:
    Ref<RotatingXYZ> rotateScript;

private:
    void onStart() override { myPars = object().getAllInChildren<ParticleSystem>(); }
    void onFrame() override;

    std::vector<Ref<ParticleSystem>> myPars;
};

}  // namespace lirrow
