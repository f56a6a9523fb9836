#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

class CheckPointNew;
class SlowModTrigger;

/// A stretch of height (its object's z scale) in which gusts come, ever more rarely.
class WindZoneTrigger : public Behaviour {
public:
    float intervalMin = 5, intervalMax = 10;
    float windDuration = 1;
    int maxNumberOfBlow = 10;

private:
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;

    static constexpr float DDAMod = 1.5f, leastWind = 40;
    float bottomZ = 0, topZ = 0, timer = 0;
};

/// Frees the climb in each slow zone below it that the pair has passed, and removes them all after the blizzard.
class SnowSlowModTriggerManager : public Behaviour {
    void onStart() override;
    void onFrame() override;

    std::vector<Ref<SlowModTrigger>> childrenScripts;
};

/// Activates a checkpoint when the blizzard is over.
class QuietSnowCheckpointUnlock : public Behaviour {
public:
    Ref<CheckPointNew> myCheckpointScript;

private:
    void onFrame() override;
};

}  // namespace lirrow
