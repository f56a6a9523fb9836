#pragma once

#include "chapters/late/snow/pillars/PillarBeams.h"

namespace lirrow {

/// A mass of snow that gathers speed down its own z axis, with its own particles and those of its child "Smoke".
class AvalancheBody : public Behaviour {
public:
    bool start = false;

protected:
    void onStart() override;
    void SetEmission(bool on);
    void Slide(float emissionRate);
    void Finish();
    void DestroyWhenSettled();

    float sp = 0;

private:
    static constexpr float topSpeed = 50, acceleration = 10;
    bool finished = false;
    Ref<ParticleSystem> myPar, myChildPar;
};

/// An avalanche that melts a pillar's ice away, one masked sprite after another.
class AvalancheBreakDown : public AvalancheBody {
public:
    std::vector<Ref<Object>> iceSpriteTr;
    std::vector<float> iceSpriteHeight;

    void SpriteMaskRefresh();

private:
    void onStart() override;
    void onFrame() override;
    void Melt();
    void LeaveSprite();
    Material& CurrentIce() const;

    static constexpr float particleSpRatio = 0.1f, ALPHA_WIDTH_MIN = 0.01f, wholeWidth = 0.1f;
    std::size_t currentMeltingSpriteID = 0;
    float alphaPivot = 1, alphaWidth = wholeWidth;  ///< of the current sprite
    bool emissionEnabled = false;
};

/// The older avalanche, which melts its parent's sprite.
class AvalancheTest : public AvalancheBody {
    void onFrame() override;
    void Melt();

    static constexpr float dist = 700, particleSpRatio = 0.25f;
    float alphaPivot = 1, alphaWidth = 0.1f;
};

/// A piece of ice that breaks loose, falls, spins and fades.
class AvalancheIceFall : public Behaviour {
public:
    float rSpSet = 0;  ///< the spin that it gathers, in degrees per second
    float delayExtra = 0;
    bool start = false;

private:
    void onStart() override;
    void onFrame() override;

    float alpha = 1, rSp = 0, g = 0, sp = 0, delay = 0;
};

/// Runs one pillar's avalanche: the body and the ice among its children, then its two beams and its halo.
class AvalancheManager : public Behaviour {
public:
    bool started = false;
    Ref<SpriteRenderer> haloRdr;  ///< optional, like the beams
    float haloAlpha = 0;
    Ref<EndPillarLineBeamState> downPillarScript, upPillarScript;
    float avalancheDelay = 0, downPillarDelay = 0, upPillarDelay = 3;

private:
    void onStart() override;
    void onFrame() override;
    Routine AvalancheSequence();

    Ref<AvalancheBreakDown> myAvalancheScript;
    std::vector<Ref<AvalancheIceFall>> iceFallScripts;
    bool done = false;
};

/// Starts the two lower avalanches as star A comes near them, and the top one with the third circle.
class SnowPillarManager : public Behaviour {
public:
    std::array<Ref<AvalancheManager>, 3> avaMangers;  ///< bottom, middle, top
    Ref<Object> bottomAvaTr, midAvaTr;

private:
    void onStart() override;
    void onFrame() override;

    static constexpr float lead = 200;
    std::array<bool, 3> started{};
    float bottomZ = 0, midZ = 0;
};

/// Turns a pillar from dark to lit once its avalanche has started.
class SnowTopLightUp : public Behaviour {
public:
    Ref<SpriteRenderer> crystalRdr, mainLitRdr, mainDarkRdr, backLightRdr, frontLightRdr;

    void SetAlpha();

private:
    void onStart() override;
    void onFrame() override;
    Routine LightUp();

    Ref<AvalancheManager> managerScript;
    float mainLitAlpha = 0, backLightAlpha = 0;
    bool started = false;
};

/// Pulses at a pillar's foot until its avalanche starts.
class BottomCrystal : public Behaviour {
    void onStart() override { managerScript = object().getInParents<AvalancheManager>(); }
    void onFrame() override;

    Ref<AvalancheManager> managerScript;
    float alpha = 0, t = 0;
};

}  // namespace lirrow
