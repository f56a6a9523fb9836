#pragma once

#include "core/pool/PoolManager.h"
#include "core/shared_state/Lights.h"

namespace lirrow {

/// Scatters ripples over the water near the camera, for as long as the pair can still fall back to it.
class WaveOnLake : public LakeRipples {
public:
    static WaveOnLake& instance() { return static_cast<WaveOnLake&>(LakeRipples::instance()); }

    Template wavePrefab;  ///< carries a `SingleWave`

private:
    void onCreate() override;
    Routine WaveCreate();
    void LayWave();

    static constexpr int singleWaves = 24, tripleWaves = 4;
};

/// One ripple. Its animation carries it.
class SingleWave : public PoolObject {};

/// The ripples that a star leaves where it touches the water.
class WaveObject : public PoolObject {
public:
    void OnObjectReuse() override;
    /// For its animation's events.
    void CreateSingleWave();
};

}  // namespace lirrow
