#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

class ShootingLight;

/// A line of light between two pillars, on the line's own sprite. `DARK` flashes once and dims; `FULL` stays bright.
class EndPillarLineBeamState : public Behaviour {
public:
    enum class STATE { NONE, DARK, FULL };
    static constexpr float DARK_LINE_ALPHA = 35 / 255.f, FULL_LINE_ALPHA = 200 / 255.f;
    static constexpr float DARK_BEAM_ALPHA = 70 / 255.f, FULL_BEAM_ALPHA = 180 / 255.f;

    STATE myState = STATE::NONE;
    std::vector<Ref<SpriteRenderer>> beamRdrs;
    Ref<ParticleSystem> energyPar;  ///< its rate in the scene is that of a full line
    float lineAlpha = 0, beamAlpha = 0;
    bool hasBurst = false;  ///< the flash has reached full

    void SetAlpha();

private:
    void onCreate() override;
    void onFrame() override;
    void Shine();

    static constexpr float DARK_EMISSSION_RATE_RATIO = 0.3f, ALPHA_AC = 0.5f, ALPHA_DE = 0.05f;
    float FULL_EMISSION_RATE = 0, emissionRateRatio = 0;
    Ref<SpriteRenderer> lineRdr;
    Ref<ShootingLight> lightShooterSript;
};

/// Flashes its line when the snow chapter begins.
class FirstBeamBackgrounOpen : public Behaviour {
    void onFrame() override;

    bool done = false;
};

/// Flashes its line a while after the blizzard. A game continued at chapter VI finds it already dim.
class lv6FirstLineLitUp : public Behaviour {
    void onFrame() override;

    float delay = 25;
};

/// Sends lights up from its place throughout the snow chapter.
class SnowLevelLightShooter : public Behaviour {
public:
    Template lightPrefab;

private:
    void onFrame() override;

    static constexpr float time = 2;
    float timer = time;
};

/// Lays a wavering, thinning trail below itself, a piece a frame.
class DeadTrailGenerator : public Behaviour {
public:
    Template trialPrefab;

private:
    void onStart() override { start(TrailGenerator()); }
    Routine TrailGenerator();
};

}  // namespace lirrow
