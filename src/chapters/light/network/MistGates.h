#pragma once

#include "chapters/light/FlagClaim.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Dark mist from its child "Bottom" upward, in which the pair faints until the gate is unlocked.
class MistGate : public Behaviour {
public:
    Ref<Object> bTr;
    bool isUnlocked = false;

protected:
    void ClaimMist();

private:
    FlagClaim isInThisMyst;
};

/// A mist that someone else unlocks.
class BlackGating : public MistGate {
    void onStart() override;
    void onFrame() override;
};

/// A mist that unlocks itself once its top node is lit, and then fades away with its child "BlackMask".
class blackMyst : public MistGate {
public:
    Ref<Object> topLight;

private:
    void onStart() override;
    void onFrame() override;
    void AwaitTopLight();
    void Fade();

    static constexpr float alphaReduceSpeed = 1;
    std::vector<Ref<SpriteRenderer>> blackRdr;
    float alpha = 1, unlockDelay = 1;
};

/// On the top node: once that is lit, turns the music, activates "CheckPoint_1" and unlocks the mist.
class ActivateCheckPoint1 : public Behaviour {
public:
    Ref<Object> blackMystTr;  ///< carries a `BlackGating`

private:
    void onStart() override;
    void onFrame() override;

    Ref<Object> checkPoint;
    float delay = 1;
    bool musicStart = false, isActivated = false;
};

/// On a node: once that is lit, holds the camera close until star B has left the chapter.
class Level3ZoomIn : public Behaviour {
    void onStart() override;
    void onFrame() override;

    Ref<Object> bTr, chapterEnd;
};

}  // namespace lirrow
