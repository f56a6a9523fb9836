#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/render/TextStyle.h"
#include "engine/render/formats/Typeface.h"
#include "engine/render/pipeline/Batch.h"
#include "engine/render/pipeline/Sheet.h"

namespace lirrow {

/// The point of a block of text that an alignment names: (0, 0) is its bottom left and (1, 1) its top right.
Vec2 anchorOf(Align align);

/// Breaks text into lines, and keeps its glyphs on the device at the sizes shown. Lengths are in ems.
class Typesetter {
public:
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< on the baseline, from the anchor
    };

    Typesetter(Device& device, Batch& batch) : device_(device), batch_(batch) {}

    /// Valid until the next call. A `wrapWidth` of 0 never wraps.
    std::span<const Letter> layOut(std::string_view text, const TextStyle& style, float wrapWidth);
    /// Its `inked` edges are where the whole region goes, from the pen. Valid until the next call.
    const Region& glyph(char32_t character, TextStyle::Weight weight, float pixelsPerEm);

private:
    struct Font {
        const char* file;
        bool wasOpened = false;
        std::unique_ptr<Typeface> face = nullptr;

        Typeface* open();
    };

    Typeface* faceFor(char32_t character, TextStyle::Weight weight);
    /// Takes one line off the front of the text, and returns its width.
    float setLine(std::string_view& text, const TextStyle& style, float wrapWidth);
    Region upload(GlyphImage glyph, int pixelsPerEm);

    Device& device_;
    Batch& batch_;
    Font light_{"Quicksand-Light.ttf"}, regular_{"Quicksand-Regular.ttf"}, fallback_{"wqy-microhei.ttc"};
    std::optional<Sheet> sheet_;
    std::unordered_map<std::uint64_t, Region> glyphs_;
    std::vector<Letter> letters_;
};

}  // namespace lirrow
