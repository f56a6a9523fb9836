#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "drive/PairState.h"

namespace lirrow {

/// When each scene loaded, and when the journey's states changed.
class Milestones {
public:
    static bool isKnown(std::string_view milestone);

    void noteScene(int sceneIndex, double time);
    /// After each frame in which the pair ran.
    void notePair(double time);

    long timesReached(std::string_view milestone) const;
    std::string json() const;

private:
    std::vector<std::pair<std::string, double>> reached_;
    std::array<int, milestoneStates.size()> states_{};
};

}  // namespace lirrow
