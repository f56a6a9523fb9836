#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A star of the ending's sky. It lights and swells when the circle of light round the tower's top reaches it.
class EndStarLighted : public Behaviour {
public:
    float alphaAc = 1;  ///< per second

    static Object& topTr();

private:
    void onStart() override;
    void onFrame() override { EndingLightsUp(); }
    void Initialization();
    void EndingLightsUp();
    Routine Expanding();

    static constexpr float longestDelay = 10;  ///< spreads thousands of set-ups over so many seconds
    static inline Ref<Object> _topTr;
    float toCenterDist = infinity;  ///< so it stays dark until it is set up
    float alpha = 0;
    bool isActivated = false;
    Ref<SpriteRenderer> myRdr;
};

/// Starts its object's particles some time after the sky is lit.
class EndStarParticle : public Behaviour {
public:
    float delay = 15;

private:
    void onFrame() override;

    bool isActivated = false;
};

/// A star of the title's sky. It goes out some seconds after the player first presses anything.
class TitleStar : public Behaviour {
public:
    float alphaAc = 1;  ///< per second

private:
    void onStart() override;
    void onFrame() override;

    float alpha = 1, fadeTimer = 0;
    bool startFading = false;
    Ref<SpriteRenderer> myRdr;
};

}  // namespace lirrow
