#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// The earlier gust: a second of streaks, then a push that each player can hold out against.
class WindGenerator : public Behaviour {
public:
    /// Asks for a gust of `t` seconds.
    static void StartBlowing(float t);

    Ref<Object> windSheildTr;
    Template windTrailPrefab;

private:
    using Speeds = std::array<float, 2>;

    void onStart() override;
    void onFrame() override;
    Routine Blow(float t);
    Routine Streaks(Ref<Object> star, float duration);
    static void Push(Speeds& speeds, float downwind);
    static void Carry(Speeds& speeds);

    static constexpr Speeds acceleration{100, 200}, SP_LIMITE{50, 80};
    static inline bool startBlowing = false;
    static inline float blowingTime = 0;
};

/// Pushes star B toward +x while either star is near its height.
class BlowingWinds : public Behaviour {
public:
    float blowingwindspeedMax = 5, blowingwindRange = 20;

private:
    void onFixedStep() override;

    float blowingwindspeed = 0;
};

/// Now and then lets its particles rise from below star B. It is only a sight.
class RisingWind : public Behaviour {
public:
    float AppearTime = 10;

private:
    void onStart() override;
    void onFrame() override;

    static constexpr Range pause{15, 25};
    float AppearTimer = 0, WaitAppeartime = 0;
    bool startEmit = false;
    Ref<ParticleSystem> myPar;
};

}  // namespace lirrow
