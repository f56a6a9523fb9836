#pragma once

#include "chapters/light/FlagClaim.h"
#include "core/shared_state/Lights.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

/// The light that climbs a part of a tree, as the values of its mask material.
struct BrightMask {
    float pivot = 0.01f, width = 0, alpha = 0;

    /// One frame of a fill that takes so many seconds.
    void fill(float refillTime);
    bool isFull() const { return pivot == 1 && alpha == 1 && width == fullWidth; }
    void write(Material& material) const;

    static constexpr float fullWidth = 0.4f;
};

/// The machine of the lights on a tree. A star wakes the child "TreeActiveStar"; the light then waits for the part
/// of the tree below it, fills its child "treeBrightMask", and wakes its gate. It shelters the pair from fainting.
class TreeLamp : public TreeLight {
public:
    enum class MY_STATE { DARK, TRANSMITTINT_ENERGY, WAIT_TO_LIGHT, LIGHTING_UP, FINIHSED };

    MY_STATE myState = MY_STATE::DARK;
    Ref<Object> TargetGate;          ///< the node of chapter II that it wakes
    Ref<TreeLamp> parentStarScript;  ///< the light below it, which fills first
    float lightingRange = 20;
    float waitForEngeryTime = 2;  ///< from waking to lighting
    float refillTime = 2;
    float energyRange = 100;  ///< of its shelter, times the light's x scale
    BrightMask mask;

    bool mostFilled() const { return mask.pivot > 0.95f; }

protected:
    /// `light` carries the light's sprite and its marker for the companion.
    void SetUp(Object& light);
    void RunState();
    void Shelter();
    void WakeGate(float volume);
    void SetLightAlpha(float alpha) { lightRdr->color = white.withAlpha(alpha); }

    Ref<Object> lightTr;
    Ref<Renderer> maskRdr;
    float lightAlpha = 0;

private:
    /// Runs until it lights.
    virtual void Pulse() = 0;
    virtual void OnWoken(Object& star) = 0;
    /// The fill time of a parent that this light has to wake.
    virtual float HurriedRefillTime(float parentsTime) const = 0;
    virtual bool ParentIsReady() const = 0;
    virtual void Finish() = 0;

    void Dark();
    void TransmitEnergy();
    void WaitToLight();
    void LightUp();
    void Rise();
    Ref<Object> StarWithin(float range) const;

    static constexpr float lightUpsp = 1;
    std::array<Ref<Object>, 2> playerTr;
    Ref<SpriteRenderer> lightRdr, haloRdr;
    Ref<Behaviour> intentionScript;
    float haloAlpha = 0.5f;
    bool canFly = false;
    FlagClaim isInMyLight;
};

/// The light at a tree's top, on its own sprite. It answers once the stars have met.
class TreeActiveStar : public TreeLamp {
public:
    static inline int currentleftNumber = 0, currentrightNumber = 0;

    bool LeftBranch = false;
    int MyNumber = 0;
    float refillTimeCurrent = 2;  ///< its own fill time when a star wakes it
    float refillTimeRoot = 0.25f;

private:
    void onStart() override;
    void onFrame() override;
    void Pulse() override;
    void OnWoken(Object&) override { refillTime = refillTimeCurrent; }
    float HurriedRefillTime(float) const override { return refillTimeRoot; }
    bool ParentIsReady() const override { return parentStarScript->myState == MY_STATE::FINIHSED; }
    void Finish() override { WakeGate(1); }
};

/// The light on a branch. It answers once star A has landed on the lake.
class TreeBranch : public TreeLamp {
public:
    static inline float lowestPos = 0;  ///< the height of the highest branch light that has finished

    float refillRootMod = 0.8f;

private:
    void onStart() override;
    void onFrame() override;
    void Pulse() override;
    void OnWoken(Object& star) override;
    float HurriedRefillTime(float parentsTime) const override { return parentsTime * refillRootMod; }
    bool ParentIsReady() const override { return parentStarScript->mostFilled(); }
    void Finish() override;
};

}  // namespace lirrow
