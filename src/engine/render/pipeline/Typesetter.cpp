/*
 * Turns text into letters with pen positions, and letters into regions of a glyph texture.
 * `layOut` calls `setLine` until the text is used up and then moves the lines to the anchor.
 * `glyph` looks up a letter at its raster size, and only on a miss rasterises it and has `upload`
 * put it on the sheet. When that sheet is full, it is emptied together with `glyphs_`, so the two
 * stay in step.
 */
#include "engine/render/pipeline/Typesetter.h"

#include <bit>
#include <utility>

#include "engine/system/Application.h"

namespace lirrow {
namespace {

constexpr float capitalHeight = 0.7f;

/// Takes one UTF-8 character off the front.
char32_t takeCharacter(std::string_view& text) {
    // The text must not be empty. The bytes C3 A9 have two leading ones, so 3 is kept of the first
    // and 3 << 6 | 29 (hex) gives E9. A stray or cut-off byte still takes at least one byte off,
    // so callers always advance.
    const auto lead = static_cast<unsigned char>(text[0]);
    const int ones = std::min(std::countl_one(lead), 4);
    const std::size_t length = std::min<std::size_t>(std::max(ones, 1), text.size());
    char32_t character = lead & (0x7F >> ones);
    for (std::size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return character;
}

bool mayBreakBefore(char32_t character) { return character == ' ' || (character >= 0x3400 && character <= 0x9FFF); }

/// Small type is rasterised at twice its size, so that it stays crisp between pixels. Large type comes in coarser
/// steps, so that zooming does not rasterise it anew in every frame.
int rasterSize(float pixelsPerEm) {
    constexpr float smallType = 40, largestType = 320;
    // 16 pixels give 32. From 40 on, the result moves in steps of 4: 100 gives 132, and 320 or
    // more gives 428.
    if (pixelsPerEm < smallType) return 2 * roundToInt(pixelsPerEm);
    return 4 * roundToInt(std::min(pixelsPerEm, largestType) / 3);
}

}  // namespace

Vec2 anchorOf(Align align) {
    // The alignments count row by row from the top left: 5 is row 1, column 2, and so (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(align), 3);
    return Vec2{column, 2 - row} / 2;
}

std::span<const Typesetter::Letter> Typesetter::layOut(std::string_view text, const TextStyle& style, float wrapWidth) {
    const Vec2 anchor = anchorOf(style.align);
    letters_.clear();
    float height = 0;
    while (!text.empty()) {
        const std::size_t first = letters_.size();
        const float width = setLine(text, style, wrapWidth);
        // Centres the capitals in the line: with a spacing of 1.3 the baseline lies 1 below the
        // line's top, which leaves 0.3 above the capitals and 0.3 below them.
        const float baseline = -height - (style.lineSpacing + capitalHeight) / 2;
        for (Letter& letter : std::span(letters_).subspan(first)) letter.pen += {-width * anchor.x, baseline};
        height += style.lineSpacing;
    }
    // Has to wait for the last line, as only then is the full height known.
    for (Letter& letter : letters_) letter.pen.y += height * (1 - anchor.y);
    return letters_;
}

float Typesetter::setLine(std::string_view& text, const TextStyle& style, float wrapWidth) {
    struct Break {
        std::string_view rest;
        std::size_t letters = 0;
        float width = 0;
    } lastBreak;
    float pen = 0, width = 0;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = takeCharacter(text);
        if (character == '\n') break;
        // A space is dropped at a break, while an ideograph opens the next line. The width is that
        // of the line before this character.
        if (mayBreakBefore(character)) lastBreak = {character == ' ' ? text : before, letters_.size(), width};
        const Typeface* face = faceFor(character, style.weight);
        width = pen + (face ? face->advance(character) : 0);
        // A break at width 0 is not taken: it would hand back the same text, and `layOut` would
        // never finish. A word wider than the wrap width therefore runs over.
        if (wrapWidth > 0 && width > wrapWidth && lastBreak.width > 0) {
            text = lastBreak.rest;
            letters_.resize(lastBreak.letters);
            return lastBreak.width;
        }
        if (character != ' ') letters_.push_back({character, {pen, 0}});
        pen = width + style.letterSpacing;
    }
    return width;
}

const Region& Typesetter::glyph(char32_t character, TextStyle::Weight weight, float pixelsPerEm) {
    const int size = rasterSize(pixelsPerEm);
    // The weight has only the lowest bit to itself; a value above 1 would run into the size.
    const std::uint64_t key = std::uint64_t{character} << 32 | size << 1 | static_cast<int>(weight);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    Typeface* face = faceFor(character, weight);
    const Region region = upload(face ? face->rasterise(character, size) : GlyphImage{}, size);
    // Stored only now, because `upload` may clear `glyphs_`.
    return glyphs_[key] = region;
}

Region Typesetter::upload(GlyphImage glyph, int pixelsPerEm) {
    constexpr int sheetSide = 1024;
    const auto ems = [&](int pixels) { return static_cast<float>(pixels) / static_cast<float>(pixelsPerEm); };
    const Edges box{ems(glyph.left), ems(glyph.bottom), ems(glyph.left + glyph.image.width),
                    ems(glyph.bottom + glyph.image.height)};
    if (box.isEmpty()) return {.inked = box};
    // Half of the clear border is left out, so that the filter never reaches a neighbour.
    const float rim = ems(1) / 2;
    // The border of 0.5 takes the same half pixel off the texture region as `rim` takes off the
    // edges, so the glyph keeps its scale.
    const Mipmap mipmap{
        std::move(glyph.image), 0.5f, {box.left + rim, box.bottom + rim, box.right - rim, box.top - rim}};
    if (!sheet_) sheet_.emplace(device_, sheetSide, sheetSide);
    if (const auto region = sheet_->add(mipmap)) return *region;
    // The batch goes first, since what it has gathered may still show glyphs that are about to be
    // overwritten. A glyph too large even for the empty sheet gets edges without any area.
    batch_.flush();
    glyphs_.clear();
    sheet_->clear();
    return sheet_->add(mipmap).value_or(Region{.inked = {0, 0, 0, 0}});
}

Typeface* Typesetter::Font::open() {
    // The flag is set whatever comes of it, so a font that failed to open is not tried again for
    // every letter.
    if (!std::exchange(wasOpened, true)) face = Typeface::open(Application::settings.assetFolder / "fonts" / file);
    return face.get();
}

Typeface* Typesetter::faceFor(char32_t character, TextStyle::Weight weight) {
    Typeface* latin = (weight == TextStyle::Weight::Light ? light_ : regular_).open();
    return latin && latin->has(character) ? latin : fallback_.open();
}

}  // namespace lirrow
