#pragma once

#include <array>
#include <string_view>

#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {

/// One of the pair's state machines, as the driver writes it.
struct PairState {
    std::string_view label;
    std::vector<std::string_view> names;
    int (*read)();

    std::string_view name() const { return names.at(read()); }
};

template <auto* state>
int numberOf() {
    return static_cast<int>(*state);
}

/// Those whose changes are milestones, and columns of the trace.
inline const std::array<PairState, 3> journeyStates{{
    {"stage", {"PRE", "ATTEMPT", "I", "II", "III", "IV", "V", "VI", "END"}, numberOf<&CharacterManager::gameStage>},
    {"lv6", {"PRE", "ENTER", "FALL", "REVIVE", "DEATH"}, numberOf<&CharacterManager::Lv6Stage>},
    {"end", {"PRE", "MIRRORCROSS", "STRAIGHTUP", "LIGHTENED", "END"}, numberOf<&CharacterManager::endState>},
}};

/// Changes that are milestones too, though no column of the trace: the city's sub-levels and the blizzard's end, say.
inline const std::array<PairState, 2> chapterFlags{{
    {"city",
     {"None", "Sublevel1", "Sublevel2", "Sublevel3", "Sublevel4", "Sublevel5", "Sublevel6"},
     numberOf<&CityStage::myLv3Stage>},
    {"snow", {"BLIZZARD", "CALM"}, numberOf<&SnowWind::SnowBlizzardFinished>},
}};

/// Every state whose changes are milestones.
inline const auto milestoneStates = [] {
    std::array<const PairState*, journeyStates.size() + chapterFlags.size()> all{};
    std::size_t i = 0;
    for (const PairState& state : journeyStates) all[i++] = &state;
    for (const PairState& state : chapterFlags) all[i++] = &state;
    return all;
}();

inline const PairState intentionState{
    "ai", {"REACT", "TOINTENT", "INTENT", "TOREACT"}, numberOf<&CharacterManager::AIState>};

}  // namespace lirrow
