#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace lirrow {

using fmt::format;

/// A component asked for something that isn't there. The engine reports it, and the frame goes on.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Lines for the developers, on standard error.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// Shown in developer mode only: for lines written every frame.
    static void debug(std::string_view line);
    static void info(std::string_view line);
    static void warning(std::string_view line);
    /// Counted every time, but shown only once.
    static void error(std::string_view line);

    static int warningCount();
    static int errorCount();
    /// Sends the lines somewhere else.
    static void setSink(Sink sink);
};

}  // namespace lirrow
