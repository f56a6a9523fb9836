#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Drops snow stars from far ahead while the camera is in its box (its object's z scale).
class FallingStarGenerator : public Behaviour {
public:
    Template fallingStarPrefab;
    float durationMin = 1, durationMax = 10;
    bool isInBackground = false;

private:
    void onStart() override;
    void onFrame() override;
    void Create();

    float timer = 0;
};

/// After the blizzard, sends a snow star up from far below now and then.
class RisingStarGenerator : public Behaviour {
public:
    Template RisingStarPrefab;

private:
    void onStart() override;
    void onFrame() override;

    static constexpr float RespawnTimMin = 15, RespawnTimMax = 25;
    float RespawnTimer = 0;
};

/// A lone star that climbs slowly, and carries the pair once both stars are near it.
class SnowLevelRisingStar : public Behaviour {
    void onStart() override { originalZ = object().z(); }
    void onFrame() override;

    static constexpr float ceiling = 10000, range = 25, carryingSpeed = 35;
    float originalZ = 0, risingSpeed = 5;
};

}  // namespace lirrow
