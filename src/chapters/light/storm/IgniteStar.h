#pragma once

#include "chapters/light/towers/StarPair.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

/// A dim star that a passing one ignites.
class IgniteStar : public Behaviour {
public:
    StarPair playerTr;
    bool isIgnited = false;
    float startBrightness = 0.02f, brightnessLerpRate = 0.3f;
    float igniteDistance = 6;

protected:
    float brightness = 0;

private:
    virtual void CustomStart() {}
    virtual void CustomUpdate() {}
    void onStart() override;
    void onFrame() override;

    Ref<Renderer> circle;
    Ref<ParticleSystem> spark, sphereSpark;
};

/// Goes out again, unless both of its big stars burn.
class IgniteStar_small : public IgniteStar {
public:
    std::array<Ref<Object>, 2> bigStars;
    float igniteTime = 1.5f;

private:
    void CustomStart() override;
    void CustomUpdate() override;

    std::array<Ref<IgniteStar>, 2> bigStarScrpit;
    float igniteTimer = 0;
};

}  // namespace lirrow
