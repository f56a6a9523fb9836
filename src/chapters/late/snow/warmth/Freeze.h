#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Shows its masked sprite up to `iceDegree`: slowly as that rises, at once as it falls.
class IceCMask : public Behaviour {
public:
    float iceDegree = 0;

private:
    void onStart() override { iceDegree = 0; }
    void onFrame() override;

    float current = 0;
};

/// Ice that creeps over the view in the older level's windy stretch. It drives the `IceCMask` beside it.
class IceCover : public Behaviour {
public:
    static inline float FreezeDegree = 0;      ///< 0 to 100; it grows once the soft edge is whole
    static inline float FreezeAlphaWidth = 0;  ///< of that edge

private:
    void onStart() override;
    void onFrame() override;
    static bool HasIce() { return FreezeAlphaWidth > 0.01f || FreezeDegree > 0.001f; }
    void Freeze();
    void Thaw();
    void AimMask();
};

/// Particles of the same stretch, which turn with the wind and stop while it blows straight down.
class EnergyPoolDirection : public Behaviour {
    void onFrame() override;
};

}  // namespace lirrow
