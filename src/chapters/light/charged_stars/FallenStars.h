#pragma once

#include "chapters/light/charged_stars/ChargedStar.h"

namespace lirrow {

/// A charged star that deals with `CharacterManager`. Falling, it strikes at most one star in each fall.
class StrikingStar : public ShiningStar {
public:
    bool isBackground = false;  ///< rises as soon as it is charged
    float hitRange = 3;

protected:
    void MeetPair() override;
    virtual void Strike(int star) = 0;

private:
    void ResetFallingStar() override;
    void TakeOff() override;
    void EndHit() override;

    static constexpr float hitHeightOffSet = 3;
    bool hasHitOnce = false;
};

/// The star that the pair carries to a light, or that falls on it. It finds the two stars by itself.
/// In the ending a falling one strikes nobody, and rises once the pair has passed it.
class FallenStarRecharge : public StrikingStar {
    void onStart() override;
    void Act() override;
    void MeetPair() override;
    void Strike(int star) override;
    bool RisesAtOnce() const override { return isBackground || isFalling; }
};

/// A falling star that bursts into its child "Snow" when it strikes, and thins into its "SnowTrail" lower down.
class FallingStarToSnow : public StrikingStar {
public:
    FallingStarToSnow() { hitRange = chargeRange; }

    float ToSnowHeight = 2250;
    float particleDecreaseSpeed = 10;

private:
    void onStart() override;
    void onFrame() override;
    void Act() override;
    void Strike(int star) override;
    bool RisesAtOnce() const override { return isBackground; }
    void BecomeSnow();
    void FadeToSnow();

    Ref<ParticleSystem> mySnow, mySnowTrail;
};

}  // namespace lirrow
