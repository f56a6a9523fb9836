#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lirrow {

struct Pixels;

struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Texel&) const = default;
};

/// Pixels as a texture holds them: premultiplied, and counted from the bottom left.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Texel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Texel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}
    explicit Bitmap(const Pixels& source);

    /// Three channels give what shows over black.
    Pixels toPixels(int channels) const;

    Texel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace lirrow
