#pragma once

#include "core/shared_state/City.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Marks a puzzle of a sub-level.
class Lv3SubLevelStatus : public Behaviour {
public:
    bool InteractionFinished = false;
};

/// A sub-level of the city: complete while every puzzle under it is finished.
class Level3SublevelManager : public Behaviour {
public:
    bool finalLevel = false;  ///< never complete
    bool SublevelActivated = false;

private:
    void onStart() override;
    void onFrame() override;

    std::vector<Ref<Lv3SubLevelStatus>> PuzzleStatus;
};

/// Counts the city's sub-levels off, at most one in a frame.
class Level3Manager : public Behaviour, public CityStage {
public:
    std::array<Ref<Object>, 6> Sublevel;  ///< completing entry k leads from stage k to the next

private:
    void onStart() override { myLv3Stage = Level3Stage::None; }
    void onFrame() override;
};

}  // namespace lirrow
