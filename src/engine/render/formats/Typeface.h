#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Bitmap.h"

namespace lirrow {

/// One character at one size, in white, inside a clear border of one pixel.
struct GlyphImage {
    Bitmap image;
    int left = 0, bottom = 0;  ///< of the image, from the pen's place on the baseline
};

/// One font file.
class Typeface {
public:
    /// A missing or damaged file is logged as an error, and gives null.
    static std::unique_ptr<Typeface> open(const std::filesystem::path& file);
    virtual ~Typeface() = default;

    virtual bool has(char32_t character) const = 0;
    /// In ems, so that text is laid out alike at every size.
    virtual float advance(char32_t character) const = 0;
    virtual GlyphImage rasterise(char32_t character, int pixelsPerEm) = 0;
};

}  // namespace lirrow
