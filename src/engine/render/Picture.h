#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace lirrow {

/// Pixels in memory, row by row from the top: RGB, or RGBA with straight alpha.
struct Pixels {
    Pixels() = default;
    Pixels(int width, int height, int channels = 4);

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
    std::vector<std::uint8_t> toPng() const;

    int width = 0, height = 0, channels = 4;
    std::vector<std::uint8_t> bytes;
};

/// Something to draw with, by a name such as "common/glow". Cheap to copy; a missing file is an error.
class Picture {
public:
    /// No picture: a sprite shows nothing, anything else is plain white.
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}
    explicit Picture(Pixels pixels);

    explicit operator bool() const { return index_ >= 0; }
    friend bool operator==(Picture, Picture) = default;

    /// In pixels.
    Vec2 size() const;

private:
    int index_ = -1;
};

}  // namespace lirrow
