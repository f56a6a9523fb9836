#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace lirrow {

struct PictureSource;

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
    /// One for a camera to draw into.
    static Picture renderTarget(Vec2 size);

    explicit operator bool() const { return source_ != nullptr; }
    friend bool operator==(const Picture&, const Picture&) = default;

    /// In pixels.
    Vec2 size() const;

    /// For the engine.
    const PictureSource& source() const { return *source_; }

private:
    std::shared_ptr<PictureSource> source_;
};

}  // namespace lirrow
