#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The storm over the city. Until it is unlocked, it strikes star B above its child "Bottom".
class LighteningGating : public Behaviour {
public:
    bool isUnlocked = false;

private:
    void onStart() override;
    void onFrame() override;
    void Dissolve();
    void FlashOverStarA();
    void TurnStarBBack();

    static constexpr float alphaReduceSpeed = 2;
    static constexpr float warningRange = 30;  ///< star B, once it has learnt, turns back this far below
    Ref<Object> bottomTr, aTr, bTr;
    std::vector<Ref<SpriteRenderer>> blackRdr;
    float alpha = 1;
    float aHitEffectTimer = 1, runAwayTimer = 5;
    float hitCount = 0;
};

/// A storm cloud that shows, and strikes star B, only while the dive has it near the play plane.
class IndieDarkCloud : public Behaviour {
public:
    bool active = true;
    float maxAlpha = 1;

private:
    void onStart() override { myRdr = object().get<SpriteRenderer>(); }
    void onTriggerEnter(Object& other) override;
    void onFrame() override;

    static constexpr Range activeDepths{-50, 20};
    Ref<SpriteRenderer> myRdr;
    float alpha = 1, aHitTimer = 0;
};

/// A cloud that fades when the city is finished.
class Lv3DarkCloudClear : public Behaviour {
    void onStart() override { myRdr = object().getInChildren<SpriteRenderer>(); }
    void onFrame() override;

    static constexpr float ALPHA_SP = 0.5f;
    Ref<SpriteRenderer> myRdr;
};

/// A cloud that fades and goes when the city is finished and the camera has reached it.
class Lv3DarkCloudDisappear : public Behaviour {
public:
    float turnOffZOffSet = 0;

private:
    void onStart() override;
    void onFrame() override;

    Ref<Renderer> myRdr;
    float alpha = 0;
};

}  // namespace lirrow
