#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A light at a pillar's foot that flares when a shooting light comes near.
class SnowPillarBottomLight : public Behaviour {
    void onStart() override;
    void onFrame() override;

    static constexpr float reach = 200;
    static constexpr Range restingAlpha{0.5, 0.7};
    float myAlpha = 0, RandomAlpha = 0;
    bool DoShine = false, ShineDone = false;
    Ref<SpriteRenderer> myRdr;
};

/// Thins a pillar as star A climbs from the second checkpoint.
class SnowLevelPillarManager : public Behaviour {
    void onStart() override;
    void onFrame() override;

    static constexpr float thinning = 0.2511f;  ///< by the third checkpoint
    float myCheckpoint2Z = 0, myCheckpoint3Z = 0;
    Vec3 OriginScale;
};

/// A faint light that comes on after the blizzard.
class Level5FinishedLightUp : public Behaviour {
public:
    float delay = 0;

private:
    void onStart() override;
    void onFrame() override;

    static constexpr float alphaSp = 1, alphaMax = 0.3f;
    float alpha = 0, mycheckpoint3 = 0;
};

/// Starts its particles once star B is past the third checkpoint.
class Lv5FinishedEmit : public Behaviour {
public:
    float delay = 0;

private:
    void onStart() override;
    void onFrame() override;

    float mycheckpoint3 = 0;
};

/// A light that comes on in chapter VI.
class Lv5StationLightUp : public Behaviour {
public:
    float fullbrightTime = 1;
    float delay = 0;

private:
    void onFrame() override;

    float alpha = 0;
};

/// Puts out chapter III's finish pillar when the snow chapter begins.
class PillarFade : public Behaviour {
    void onFrame() override;

    static constexpr float alphaSp = 1;
    float alpha = 1;
    bool isOff = false;
};

}  // namespace lirrow
