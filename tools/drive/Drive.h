#pragma once

#include "app/Options.h"
#include "backends/sdl/OffscreenGl.h"
#include "drive/Figures.h"
#include "drive/InputScript.h"
#include "drive/Milestones.h"
#include "drive/Monkey.h"
#include "drive/Trace.h"
#include "drive/pilot/Pilot.h"

namespace lirrow {

struct DriveOptions : Options {
    double fps = 60, seconds = 3600, every = 10, from = 0, randomSeconds = infinity;
    int seed = 1, times = 1;
    bool pilot = false, draw = false;
    std::string until, input, trace, shots, wav, random;

    std::vector<Option> own();
    /// Throws `std::invalid_argument` for a value that makes no sense.
    void check() const;
};

/// One run of the game without a window, on a fixed clock.
class Drive {
public:
    explicit Drive(const DriveOptions& options);
    ~Drive();

    /// Plays to the end, prints the summary and gives the exit status.
    int run();

private:
    double time() const { return static_cast<double>(frames_) / options_.fps; }
    bool hasArrived() const { return milestones_.timesReached(options_.until) >= options_.times; }
    bool isOver() const;
    void listen();
    void feedInput();
    void frame();
    void saveShot();
    void printSummary() const;

    const DriveOptions& options_;
    std::filesystem::path scratch_;
    std::optional<OffscreenGl> gl_;
    InputScript script_;
    std::optional<Trace> trace_;
    Hands hands_;
    std::optional<Monkey> monkey_;
    Pilot pilot_;
    Milestones milestones_;
    Figures figures_;
    long frames_ = 0, shots_ = 0;
};

}  // namespace lirrow
