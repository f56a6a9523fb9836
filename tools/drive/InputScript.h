#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace lirrow {

/// Timed input from a file, one event a line, such as "6.0 down Right". Lines that begin with # are comments.
class InputScript {
public:
    InputScript() = default;
    /// Throws `std::invalid_argument`, naming the line, for a file that can't be read or understood.
    explicit InputScript(const std::filesystem::path& file);

    /// Feeds the game the events that are due by then.
    void playUntil(double time);
    bool isOver() const { return next_ == events_.size(); }

private:
    struct Event {
        double time;
        std::function<void()> happen;
    };

    std::vector<Event> events_;
    std::size_t next_ = 0;
};

}  // namespace lirrow
