#pragma once

#include "chapters/light/towers/StarPair.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

/// A small star that rises while a star stays with it, sinks back when left, and at last flies away.
class RechargeCollectable : public Behaviour {
public:
    void Recharging();

    StarPair playerTr;
    float chargeRange = 6;
    float startBrightness = 0.1f;
    float riseSpeed = 0;  ///< per frame: the speed at which it gets away
    bool donerising = false;

private:
    void onStart() override;
    void onFixedStep() override;
    void onFrame() override;
    void SetEmitting(bool emitting);
    void Rise();

    static constexpr int sphere_spark_id = 3;
    std::array<Ref<ParticleSystem>, 4> chargedPartycles;
    Vec3 originalPosition;
    float tempSpeed = 0;
    bool startrising = false;
};

/// A pickup that lengthens the trails of the stars that collect it, bursts and fades.
class TrailPickup : public Behaviour {
public:
    void DisableEmission();

    float collectingRange = 6;
    float deadTime = 1;
    bool isCollected = false;

protected:
    /// Only with all of them near.
    void TryCollect(std::initializer_list<Ref<Object>> stars, float extraSeconds);

private:
    void onFrame() override;
    virtual void Wait() = 0;

    static constexpr float fullAlpha = 0.5f;
    float alpha = fullAlpha;
    bool dead = false;
};

class SnakeCollect : public TrailPickup {
public:
    Ref<Object> charTr;

private:
    void Wait() override { TryCollect({charTr}, 1); }
};

class SnakeCollect_2 : public TrailPickup {
public:
    Ref<Object> aTr, bTr;

private:
    void Wait() override { TryCollect({aTr, bTr}, 3); }
};

}  // namespace lirrow
