#pragma once

#include "chapters/light/FlagClaim.h"
#include "core/shared_state/Lights.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

/// A node of chapter II's network. Woken, it draws star B; reached, it lights, wakes the nodes above it, shelters the
/// pair from the mist and speeds its climb. Its x scale widens its links and its shelter.
class LightStar : public LightNode {
public:
    static constexpr const char* tag = "DarkAreaLight";

    bool isTop = false;
    bool isBottom = false;                 ///< a gate at the foot of the network, which only a delivery wakes
    std::vector<Ref<Object>> nextStarsTr;  ///< the linked nodes above, found at the start

    /// Wakes the node on that object. False if there is none, or it is awake already.
    static bool Wake(Ref<Object> node);

private:
    struct Glow {
        Ref<SpriteRenderer> sprite;
        float fullAlpha = 1;
        float alpha = 0, darkAlpha = darkAlphaSet;
    };

    void onStart() override;
    void onFrame() override;
    void Link();
    void FindGlows();
    void StateManager();
    void Asleep();
    void Wait();
    void Brighten();
    void SetUpFull();
    void PlayNote();
    void PlayLaserAfterDelay();
    void FullEngine();
    void LoopEmitEnergy();
    void UpSpeedFaster();
    void AddEnergy();
    void LerAlphaAll(float Glow::*target);
    bool CharInLight() const;
    bool IsAboveBothStars() const;

    static constexpr float connectionRange = 40, energyRange = 40, chargeRangeBottom = 30;
    static constexpr float randomDepthRange = 10, AUTO_LIGHT_HEIGH = 250;
    static constexpr float darkAlphaSet = 0.5f, darkAlphaA = 0.3f, darkAlphaW = 5, alphaAddSpeed = 1;
    static constexpr float delayBottomTime = 2.5f, emitTimeMin = 3, emitTimeAddMod = 0.5f, upSpModSet = 2;
    static constexpr int REFRESH_RAME_COUNT = 20;  ///< frames between two looks whether it is on screen
    static constexpr int star = 0, lightFront = 1, lightBack = 2;

    Ref<Object> aTr, bTr, Lv2Mark1, Lv2Mark2, Lv2Mark4;
    Ref<Behaviour> myIntentionScript;
    std::array<Glow, 3> glows;
    float chargeRange = 10, activationRange = 0;
    float delayBrightenTime = 1, DelayLaserSoundtime = 0.1f, emitTimer = 0;
    int refreshFrameCount = 0;
    bool isWithin = false, intentionIsSet = false, fullIsSetUp = false, PlayLaserSound = false;
    FlagClaim isInMyLight;
};

}  // namespace lirrow
