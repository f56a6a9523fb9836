#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Slows the pair while a star is inside any nebula of this kind.
class SlowNebula : public Behaviour {
public:
    float slowModSet = 0.3f;

private:
    void onStart() override { inTriggerCount = 0; }
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;
    void onFrame() override;

    static inline int inTriggerCount = 0;
};

/// Lets the pair rise twice as fast while a star is inside it, and heals their hits until the revival.
class NebulaBoost : public Behaviour {
    void onTriggerEnter(Object& other) override;
    void onTriggerExit(Object& other) override;
    void onFrame() override;

    int colEnterCount = 0;
};

/// Strikes the first star that enters with lightning, and then slowly clears.
class NebulaHitAndClear : public Behaviour {
public:
    bool canClear = true;  ///< or else it never strikes
    float alpha = 1;
    float alphaReduceSpeed = 0.015f;  ///< per second

    void Clear();

private:
    void onStart() override;
    void onTriggerEnter(Object& other) override;
    void onFrame() override;
    void SetAlpha(ParticleSystem& par) const;

    bool isClear = false;
    std::vector<Ref<ParticleSystem>> clouds;
};

/// A piece of a ruin that the first star to come near sets adrift.
class RuinsWavering : public Behaviour {
public:
    float range = 10;
    float massModifier = 8;
    float friction = 0.1f;  ///< the share of its speed lost per second

private:
    void onStart() override;
    void onFrame() override;
    void takePush(const Object& star, int index);

    float mass = 1;
    Vec3 speed;
    bool isMoving = false;
};

}  // namespace lirrow
