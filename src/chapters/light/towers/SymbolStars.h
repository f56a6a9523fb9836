#pragma once

#include "chapters/light/towers/StarPair.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

/// One star of a symbol. A passing star charges it for good.
class SymbolParamidStar : public Behaviour {
public:
    /// Those on the object and on the active ones under it; true when there is none.
    static bool AllCharged(const Object& symbol);

    void Recharging();

    float chargeRange = 8;
    float startBrightness = 0.1f;
    bool Constellationcharged = false;

private:
    void onStart() override;
    void onFrame() override;

    StarPair playerTr;
    Ref<ParticleSystem> chargedSphere;
    Ref<Renderer> circleRenderer;
    float brightness = 0;
    bool begincharge = false;
};

/// A plainer symbol star: a sprite that brightens only while a star is at it.
class Lv5ConstellationTest : public Behaviour {
public:
    void Recharging();

    StarPair playerTr;
    float chargeRange = 6;
    float startBrightness = 0.3f;
    bool Lv5TestStarActivated = false;

private:
    void onStart() override { brightness = startBrightness; }
    void onFrame() override;

    float brightness = 0;
};

/// Fades its child "L05_test" in once every `Lv5ConstellationTest` under it is lit.
class Lv5ShowSprite : public Behaviour {
public:
    bool activated = false;

private:
    void onStart() override;
    void onFrame() override;

    Ref<SpriteRenderer> mySprite;
    std::vector<Ref<Lv5ConstellationTest>> myStars;
    float mySpritealpha = 0;
};

/// A line that fades in once the stars at both its ends are charged.
class starLine : public Behaviour {
public:
    Ref<Object> LineStar1, LineStar2;
    bool LV5test = false;  ///< the ends are `Lv5ConstellationTest`s, not `SymbolParamidStar`s

private:
    void onCreate() override;
    void onFrame() override;
    bool IsCharged(const Object& star) const;

    static constexpr float fadeTime = 3;
    Ref<SpriteRenderer> myRdr;
    float LineAlpha = 0;
};

}  // namespace lirrow
