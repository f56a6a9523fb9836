/*
 * Keeps a timed list of milestones as "label:name" texts, such as "snow:CALM". noteScene() and
 * notePair() append to it, and timesReached() and json() read it back.
 */
#include "drive/Milestones.h"

#include "drive/PairState.h"
#include "engine/scene/Scenes.h"

namespace lirrow {

// Without a colon, label and name both become the whole text, since npos + 1 is 0.
bool Milestones::isKnown(std::string_view milestone) {
    const auto colon = milestone.find(':');
    const auto label = milestone.substr(0, colon), name = milestone.substr(colon + 1);
    if (label == "scene") return Scenes::indexOf(name).has_value();
    return std::ranges::any_of(milestoneStates, [&](const PairState* state) {
        return state->label == label && std::ranges::count(state->names, name) > 0;
    });
}

// For the current scene, states_ falls back to zeros, so the next notePair() records again every
// state that is not at its first name.
void Milestones::noteScene(int sceneIndex, double time) {
    reached_.emplace_back("scene:" + Scenes::nameOf(sceneIndex), time);
    if (sceneIndex == Scenes::current()) states_ = {};
}

void Milestones::notePair(double time) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        const PairState& state = *milestoneStates[i];
        if (std::exchange(states_[i], state.read()) == state.read()) continue;
        reached_.emplace_back(format("{}:{}", state.label, state.name()), time);
    }
}

long Milestones::timesReached(std::string_view milestone) const {
    return std::ranges::count_if(reached_, [&](const auto& entry) { return entry.first == milestone; });
}

std::string Milestones::json() const {
    std::vector<std::string> entries;
    for (const auto& [name, time] : reached_) entries.push_back(format("[\"{}\", {:.3f}]", name, time));
    return format("[{}]", fmt::join(entries, ", "));
}

}  // namespace lirrow
