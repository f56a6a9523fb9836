#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A particle system of the snow chapter that knows where the storm begins.
class SnowParticles : public Behaviour {
protected:
    void onStart() override;

    Ref<ParticleSystem> myPar;
    float StormStartMark = 0;
};

/// Snow that comes from upwind of the camera, as fast as the wind.
class BlizzardSnowParticle : public Behaviour {
    void onFrame() override;

    static constexpr float OffsetX = 200, belowCamera = 100;
};

/// Snow that falls from the end of the run through the whole chapter.
class FrontSnow : public SnowParticles {
    void onStart() override;
    void onFrame() override;
};

/// Snow that falls at the end of the run, and again after the blizzard.
class QuietSnow : public SnowParticles {
    void onStart() override;
    void onFrame() override;
};

/// The older snowfall, in one of three modes. With neither flag it is the storm's, which thickens slowly.
class SnowAppear : public SnowParticles {
public:
    bool QuietSnow = false, FrontSnow = false;

private:
    void onStart() override;
    void onFrame() override;
    bool IsFalling() const;
    void Thicken();

    float CheckPoint2Mark = 0;
    Color ParticleMaterialColor;
};

/// Particles that keep upwind of star A while it is in the storm.
class StormFollower : public SnowParticles {
public:
    float OffsetX = 0;  ///< how far upwind

protected:
    void onStart() override;
    void Follow(float turn);
    bool InStorm() const;

    float StormEndMark = 0;
};

/// Driven clouds that thicken with a gust.
class WindCloudParticle : public StormFollower {
public:
    bool winStrong = false;  ///< shows only in a gust and its warning

private:
    struct Density {
        float rate, alpha;
    };

    void onStart() override;
    void onFrame() override;
    Density WantedDensity() const;

    float originalEmissionRate = 0, alpha = 0;
};

/// Wisps that thicken with height, and most of all in a circle that is still locked.
class BlowingWindFollowChar : public StormFollower {
    void onStart() override;
    void onFrame() override;
    void FadeLiveParticles();
    Color StartColor() const;

    float Circle1Mark = 0, Circle2Mark = 0, Circle3Mark = 0;
};

}  // namespace lirrow
