#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Star A goes nova in slow motion: its core swells and collapses, a wave runs out, and the light rains on star B.
/// It has the children "CoreSprites", "star", "Particle_energySpark" and "Wave" (with "WaveCircle" and
/// "Particle_dust").
class DeathExplosion : public Behaviour {
public:
    static inline bool explosionEnded = false;

    Routine Explode();

private:
    /// A child, and the scale with which it began.
    struct Piece {
        Ref<Object> object;
        Vec3 origin;

        bool isOver(float timesOrigin) const { return object->localScale().x > origin.x * timesOrigin; }
        /// By so many times its first scale and so many times its present one.
        void grow(float ofOrigin, float ofPresent, float duration) const;
    };

    void onStart() override;
    void onAfterFrame() override;
    static void SetAlpha(ParticleSystem& par, float alpha);
    void setEmitting(bool emitting) const;
    Routine swell();
    Routine burst();
    Routine linger();
    Routine rain();
    void StarShrink() const;
    void CoreShrink();
    void WaveExpand() const;

    static constexpr float rainTime = 20, rainReach = 1000;
    Piece wave, core, star;
    float coreAlpha = 0, waveAlpha = 0, starAlpha = 0;
    std::vector<Ref<SpriteRenderer>> coreRdrs;
    Ref<SpriteRenderer> waveCirlceRdr, starRdr;
    Ref<ParticleSystem> dustPar, sparkPar;
};

/// Star A dissolves: a burst of particles, then flows that gather on star B from farther and farther out.
class DeathDissolveParticle : public Behaviour {
public:
    static inline bool play = false;  ///< raise it to begin

    float delayTime = 1, endTime = 20;  ///< when the flows begin and end, in seconds

private:
    void onStart() override { play = false; }
    void onFrame() override;
    void emitFlow() const;

    bool started = false;
    float energyEmissionTimer = 0;
};

}  // namespace lirrow
