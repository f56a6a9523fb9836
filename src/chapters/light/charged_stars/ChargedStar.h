#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The machine of every charge-and-follow star. Charged, it flies to star A, then to star B, lifting them both, and
/// then rises to light its destination. As a falling star it drops past the pair again and again.
/// Its object carries the trail; its children "ShortTrail", "Spark", "Sphere_spark" and "Core" carry the other sparks.
class ChargedStar : public Behaviour {
public:
    enum class STATE { NONE, FALLING, RECHARGING, FOLLOWING_1, FOLLOWING_2, RISING };

    STATE myState = STATE::NONE;
    std::array<Ref<Object>, 2> playerTr;  ///< star A and star B
    Ref<Object> destinationTr;            ///< a light node or a star of a constellation; may be empty
    bool isFalling = false;
    float fallingSpeedSet = 10;
    float brightness = 0;

protected:
    static constexpr int a = 0, b = 1;
    static constexpr float chargeRange = 6, rechargingTime = 1, startBrightness = 0.1f, endBrightness = 1;

    void onStart() override;
    void onFrame() override;

    // What the kinds of star do differently, in the order of a star's life.

    /// One frame's work, but for the shimmer: `RunState`, and whatever goes with it.
    virtual void Act() = 0;
    virtual void ResetFallingSpeedAndDirection();
    /// While it waits: starts the charge, if it is time.
    virtual void AwaitCharge();
    virtual void Falling();
    /// While it falls: meets the pair, if that is near.
    virtual void MeetPair() {}
    virtual void ResetFallingStar();
    virtual void ToRecharging();
    virtual bool IsCharged() const { return rechargingTimer < 0; }
    virtual void BrightenWithCharge();
    /// Charged, it leaves for its destination without visiting the pair.
    virtual bool RisesAtOnce() const { return false; }
    virtual void TakeOff();
    /// Asks the pair's controller to end a hit.
    virtual void EndHit() = 0;
    /// While it flies close to both stars: whether it boosts them in this frame.
    virtual bool Boost();
    virtual void Lift();
    virtual void CaughtBoth();
    virtual void LightDestination();

    void RunState();
    void UpBoost();
    void FallToward(Vec3 heading);
    void IgnitePuzzleStar();
    bool HasPair() const { return playerTr[a] && playerTr[b]; }
    bool IsWithin(int star, float range) const;
    bool IsPairNear() const { return IsWithin(a, chargeRange) || IsWithin(b, chargeRange); }
    /// Switches every spark on or off, the core's too.
    void SetEmitting(bool emitting);

    float catchUpRange = 3, fallOutRange = 80;
    float arrivalFloor = -50;  ///< a star that dives below this y counts as arrived
    float rechargingTimer = 0;
    Vec3 fallingDirection;
    Ref<ParticleSystem> trail, shortTrail, spark, sphereSpark;

private:
    void State_None();
    void State_Falling();
    void State_Recharging();
    void State_Following_1();
    void State_Following_2();
    void Sate_Rising();
    bool Follow(int star);
    void Disappear();
    void Moving();
    void Vibrant();

    static constexpr float fallingSpeedSetRandomMod = 0.25f, fallingDirectionRandomRange = 0.7f, xPosRandomRange = 40;
    static constexpr float directionLerpRate = 1.2f, acc = 1, speedMax_Norm = 50, speedMax_Rising = 75;
    static constexpr float minFollowingTime = 0.5f, igniteConstellationRange = 10, disappearBrightnessReduceRate = 2;
    static constexpr float upSpeedBoostMax = 10, upSpeedBoostAc = 10, upBoostRange = 10;
    static constexpr float A = 0.01f, w = 3;  ///< the shimmer's step per frame, and its angular rate

    Vec3 direction_current = zAxis, direction_target;  ///< not of length 1: a far target pulls harder
    float speed = 0, speedMax = speedMax_Norm, fallingSpeed = 0, upSpeedBoost = 0;
    float followingTimer = 0, followingEndSpeedMod = 0, disappearTimer = 5;
    bool disappear = false;
};

/// A charged star that shows its brightness on its child "Circle" and on its sphere of sparks.
class ShiningStar : public ChargedStar {
protected:
    void onStart() override;
    void onFrame() override;

    /// Starts the slow glow of a falling star that the pair is near; `FallingStarFlash` runs it.
    void StartFlash();
    void FallingStarFlash();
    /// Sounds one of the clips of its child "Container_Magic", after a moment.
    void PlayAudioSoon();

    Ref<Renderer> circleRenderer;

private:
    static constexpr float flashTime = 1.5f, flashBrightness = 0.3f, magicSoundDelay = 0.5f;
    float flashTimer = 0;
    bool fallingStarIsFlashing = false, fallingStarFlashUp = true;
};

}  // namespace lirrow
