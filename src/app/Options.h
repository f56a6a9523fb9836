#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lirrow {

/// A program's own option, beside those that both have. One with a `bool` is a flag.
struct Option {
    std::string name, help;
    std::variant<bool*, int*, double*, std::string*> value;
};

/// What both programs are told on the command line.
struct Options {
    std::string scene, start, platform, dataDir;
    int players = 1, width = 1280, height = 720;
    bool fullscreen = false;

    /// Reads the command line, and sets the game up by it. Gives an exit status if the program has nothing more to do.
    std::optional<int> read(int argc, char** argv, const std::string& purpose, const std::vector<Option>& own = {});

    int firstScene() const;
};

/// Says in one line what is wrong with the command line, and gives the exit status for that.
int refuse(const std::string& complaint);

/// Runs the body of a program. A failure becomes one line and the exit status 1.
int runProgram(const std::function<int()>& body);

}  // namespace lirrow
