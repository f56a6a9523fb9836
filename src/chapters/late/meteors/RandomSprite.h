#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Keeps one of its children's sprites, picked at random, and fades it in and out.
class RandomSprite : public Behaviour {
public:
    float alpha = 0;
    float alphaAcc = 2;  ///< per second, while it appears

    /// Does nothing to a sprite that is still appearing.
    void Fade(float fadeSp);
    void ReApearImediately();

private:
    void onCreate() override;
    void Randomize();
    Routine AppearDelay();
    Routine Fading();

    bool fullAlpha = false, fading = false;
    float fadeSpeed = 0;
    Ref<SpriteRenderer> myRdr;
};

/// Spins a stone in the play plane at a random speed.
class MeteorSpriteRotate : public Behaviour {
public:
    float speedRange = 80;  ///< degrees per second, either way

private:
    void onStart() override;
    void onFrame() override;

    float speed = 0;
};

}  // namespace lirrow
