#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lirrow {

/// What a run cost.
class Figures {
public:
    /// After each frame, with the real time that it took and the part of the journey that it showed. One that was not
    /// drawn has no draw time.
    void noteFrame(double updateSeconds, double drawSeconds, double time, const std::string& part);
    /// Notes what is still held, to show whether one journey leaves anything to the next.
    void noteJourneysEnd();

    /// The members of the summary, without braces.
    std::string json() const;

private:
    std::deque<float> updateMs_, drawMs_;
    std::map<std::string, std::deque<float>> drawMsByPart_;
    std::vector<std::size_t> heldKb_;
    std::vector<std::pair<double, float>> slowUpdates_;  ///< when, and how many milliseconds
    double slowestUpdate_ = 0, slowestUpdateAt_ = 0, mostDrawCallsAt_ = 0;
    int maxDrawCalls_ = 0, maxObjects_ = 0, maxParticles_ = 0;
};

}  // namespace lirrow
