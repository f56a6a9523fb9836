#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace lirrow {

/// Runs the built programs as a user would, from a fresh folder.
class Program : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out, log;

        /// A number of the driver's summary.
        double figure(const std::string& name) const;
        /// The names in one of its lists.
        std::vector<std::string> names(const std::string& list) const;
    };

    Program();
    ~Program() override;

    /// A shell command, with the programs on its path.
    Outcome shell(const std::string& command) const;
    Outcome drive(const std::string& arguments) const { return shell("lirrow-drive " + arguments); }
    /// Fails the test if the run falls short, or logs a warning or an error.
    Outcome driveCleanly(const std::string& arguments) const;

    void write(const std::string& file, const std::string& text) const;
    std::string read(const std::string& file) const;

    std::filesystem::path folder;
};

}  // namespace lirrow
