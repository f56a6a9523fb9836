#pragma once

#include <filesystem>
#include <fstream>

namespace lirrow {

/// The pair's and the camera's motion as CSV, a row a frame.
class Trace {
public:
    explicit Trace(const std::filesystem::path& file);

    void writeRow(double time);
    /// Throws if any of it was lost.
    void close();

private:
    std::ofstream out_;
};

}  // namespace lirrow
