#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The station at the top of the chapter. Each star that arrives makes its child "top_crystal" shine.
class SnowStationManager : public Behaviour {
public:
    static constexpr int TargetNumber = 60;  ///< with more arrivals than this, the shine lasts
    static inline int StationEnergy = 0;
    static inline float ShineTime = 0;

private:
    void onStart() override;
    void onFrame() override;

    Ref<SpriteRenderer> crystal;
    float CrystalAlpha = 0;
};

/// A lower station's light, which swells and dies away once for each request.
class IcePillarStationShine : public Behaviour {
public:
    bool StationShine = false;

private:
    void onStart() override { alpha = object().get<SpriteRenderer>().color.a; }
    void onFrame() override;

    float alpha = 0;
    bool ShineDone = false;
};

}  // namespace lirrow
