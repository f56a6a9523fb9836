#pragma once

#include "core/pair/CharacterManager.h"
#include "engine/math/Curve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

// Scenery that only stages the last chapter and the ending. None of it touches play.

namespace lirrow {

/// Keeps its object over or under another, at its own depth.
class Escort : public Behaviour {
public:
    explicit Escort(Ref<Object> leader) : leader(leader) {}

private:
    void onAfterFrame() override { object().setPosition({leader->x(), object().y(), leader->z()}); }

    Ref<Object> leader;
};

/// Fades what is under its object by the camera's z, and switches its children off while nothing would show.
class HeightFade : public Behaviour {
public:
    explicit HeightFade(Curve opacityAt) : opacityAt(std::move(opacityAt)) {}

private:
    void onStart() override;
    void onAfterFrame() override;

    Curve opacityAt;
    float opacity = -1;
    std::vector<Ref<Renderer>> renderers;
};

/// Fades what is under its object with the course of chapter VI. It shows nothing in any other stage.
class StageFade : public Behaviour {
public:
    struct Opacities {
        float shower = 0, fall = 0, revival = 0, burnOut = 0;
    };
    StageFade(Opacities opacities, float rate) : opacities(opacities), rate(rate) {}

private:
    void onStart() override { renderers = object().getAllInChildren<Renderer>(); }
    void onAfterFrame() override;
    float wanted() const;

    Opacities opacities;
    float rate;  ///< per real second, so that slow motion does not hold it back
    float opacity = 0;
    std::vector<Ref<Renderer>> renderers;
};

/// Plays the particles under its object when chapter VI moves on to a sub-stage from the one before.
class StageBurst : public Behaviour {
public:
    explicit StageBurst(CharacterManager::LV6STAGE stage) : stage(stage) {}

private:
    void onFrame() override;

    CharacterManager::LV6STAGE stage, lastSeen = CharacterManager::LV6STAGE::PRE;
};

/// A meteor's flame: it flickers while the trail is emitted, and dies with it.
class MeteorFlame : public Behaviour {
public:
    explicit MeteorFlame(Ref<ParticleSystem> trail) : trail(trail) {}

private:
    void onCreate() override { renderers = object().getAllInChildren<Renderer>(); }
    void onFrame() override;

    Ref<ParticleSystem> trail;
    std::vector<Ref<Renderer>> renderers;
    float opacity = 0, phase = Random::looks.between(0, 2 * pi);
};

}  // namespace lirrow
