#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Measures the time spent in each stage on macOS and Windows. Whenever it is switched off it adds a record to two
/// logs: one to be read, and one to be pasted into a spreadsheet.
class dataAnalyticRecorder : public Behaviour {
public:
    enum Slot { pre, atmp, i, ii, iii, iv, v, vi, end };

    static inline std::array<float, end + 1> levelPlayTime{};  ///< game seconds, by stage
    static inline float gameplayTime = 0;

    static bool NonePCPlatforms();
    /// 75.5 gives "1:16 ".
    static std::string SecondToMin(float t);

private:
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
};

/// Shows the running times to the developers.
class dataAnalyticDisplay : public Behaviour {
public:
    static std::string SecondToMin(float t) { return dataAnalyticRecorder::SecondToMin(t); }
    /// Every stage but chapter VI, on one line.
    static std::string BreakDown();

private:
    void onDrawScreen() override;
};

}  // namespace lirrow
