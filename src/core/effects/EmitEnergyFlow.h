#pragma once

#include "core/pool/PoolManager.h"

namespace lirrow {

class ParticleSystem;
class TrailRenderer;

/// Shows energy passing from one thing to another: a fan of sparks that leave at an angle and home in.
class EmitEnergyFlow : public Behaviour {
public:
    /// The sparks are spread evenly round the line to the target, `angle` degrees off it.
    static void Emit(Vec3 originPos, Object& targetTr, float angle, int particleCount, float speedRatio,
                     float alphaMod);
    static void Emit(const Object& originTr, Object& targetTr, float angle, int particleCount, float speedRatio,
                     float alphaMod);

    Template parPrefab;              ///< carries an `EnergyParticle`, a particle system and a trail
    Ref<Object> originTr, targetTr;  ///< the ends of a test flow, sent by the key E

private:
    void onStart() override;
    void onFrame() override;

    static constexpr int poolSize = 100;
    static constexpr float parAlpha = 0.6f, trailAlpha = 0.2f;
    static inline Template particlePrefab;
    static inline Ref<Object> myTr, parContainer;
};

/// One spark of a flow. It turns harder with time and nearness, so it always arrives.
class EnergyParticle : public PoolObject {
public:
    Ref<Object> targetTr;
    float speedRatio = 1;

    void OnObjectReuse() override;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void ResetFlight();
    void Fly();
    Routine WipeTrail();

    static constexpr float SPEED_SET = 15, AC = 10;
    static constexpr float R_LERP_SPEED_SET = 30, R_LERP_SPEED_AC = 150;
    static constexpr float DISAPPEAR_RANGE = 1, DISAPPEAR_TIME = 5;
    float speed = 0, rLerpSpeed = 0, disappearTimer = 0, trailTime = 0;
    bool isDisappearing = false;
    Ref<ParticleSystem> myPar;
    Ref<TrailRenderer> trailRdr;
};

}  // namespace lirrow
