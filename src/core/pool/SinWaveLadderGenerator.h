#pragma once

#include "core/pool/PoolManager.h"

namespace lirrow {

/// A sine curve up a box: its object's x and z scale.
class SineCurve : public Behaviour {
public:
    float T = 100;      ///< the sine's period along z
    float zDelta = 10;  ///< from one place on it to the next
    float phi = 0;      ///< the sine's phase, in degrees

protected:
    /// In the play plane, so far above the bottom of the box.
    Vec3 placeAt(float height) const;

private:
    void onDrawOutlines() override;
};

/// Lays slots along its curve, and stands pooled copies on those in view.
class SinWaveLadderGenerator : public SineCurve {
public:
    struct PosHolder {
        Vec3 position;
        bool isActivated = false;  ///< a copy stands on it
        Ref<Object> obj;
    };

    Template prefab;
    std::vector<PosHolder> posHolders;

private:
    virtual int poolSize() const { return 30; }
    void onStart() override;
    void onFrame() override;
    void Tend(PosHolder& slot) const;

    static constexpr float cameraHeightOffSet = 50, screenMargin = 1.2f;
    float lowestZ = 0, hightestZ = 0;
};

/// A line of chapter IV's lights. Star B steers by its slots.
class SpeedingLightGenerator : public SinWaveLadderGenerator {
    int poolSize() const override { return 16; }
};

}  // namespace lirrow
