#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

// What the two-star level puts in the stars' way.

namespace lirrow {

/// A line of storm clouds, whose lightning grounds both stars until it is unlocked.
/// Each child is a cloud of particles, with a child "Rain".
class LevelGating : public Behaviour {
public:
    Ref<Object> char1, char2;
    bool levelUnlocked = false;

private:
    void onStart() override { boundary = object().z() - reach; }
    void onFrame() override;
    void strike();
    void rainOut();

    static constexpr float reach = 5, rechargeTime = 3;
    float boundary = 0;
    bool death = false;  ///< it has rained out
};

/// Unlocks the gates that it rises past; only once, but all those below it together.
class LevelClear : public Behaviour {
public:
    std::vector<Ref<Object>> gates;

private:
    void onFrame() override;

    bool usedUp = false;
};

/// Ends the level once star A is well past it, and unlocks the two-player notice of the title.
class EndLine : public Behaviour {
public:
    Ref<Object> char1;

private:
    void onFrame() override;
};

/// Only marks a place.
class CheckPoint : public Behaviour {};

}  // namespace lirrow
