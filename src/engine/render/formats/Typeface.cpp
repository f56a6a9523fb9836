/*
 * Wraps FreeType so that one font file answers which characters it has, how far each moves the
 * pen, and how each looks at a pixel size. `open` hands out a face only after `load` succeeded, so
 * the other methods can count on `face_`. Advances don't depend on the size that `rasterise` last
 * set.
 */
#include "engine/render/formats/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/system/Log.h"

namespace lirrow {
namespace {

class FreeTypeFace final : public Typeface {
public:
    FreeTypeFace() = default;
    // A copy would end the same FreeType library twice.
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;
    ~FreeTypeFace() override { FT_Done_FreeType(library_); }

    bool load(const std::filesystem::path& file) {
        return FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, file.string().c_str(), 0, &face_) == 0;
    }

    // Index 0 is FreeType's answer for a character the font lacks.
    bool has(char32_t character) const override { return FT_Get_Char_Index(face_, character) != 0; }

    float advance(char32_t character) const override {
        FT_Fixed units = 0;
        // Unscaled advances come in font units: 1024 in a font with 2048 units per em is 0.5 em.
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        return static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    }

    GlyphImage rasterise(char32_t character, int pixelsPerEm) override {
        FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm);
        if (FT_Load_Char(face_, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        const FT_Bitmap& cover = face_->glyph->bitmap;
        const int columns = static_cast<int>(cover.width), rows = static_cast<int>(cover.rows);
        Bitmap image(columns + 2, rows + 2);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const std::uint8_t value = cover.buffer[y * cover.pitch + x];
                // FreeType's rows run down from the top here and the image's run up, so y 0 lands
                // in row `rows` and the last in row 1. That leaves the border clear. Coverage goes
                // into all four channels, which makes white with premultiplied alpha.
                image.at(x + 1, rows - y) = {value, value, value, value};
            }
        }
        // `bitmap_top` measures from the baseline up to the top row. With top 10 and 12 rows the
        // glyph's bottom is at -2, and the border moves it to -3.
        return {std::move(image), face_->glyph->bitmap_left - 1, face_->glyph->bitmap_top - rows - 1};
    }

private:
    FT_Library library_ = nullptr;  ///< owns the face
    FT_Face face_ = nullptr;
};

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const std::filesystem::path& file) {
    auto face = std::make_unique<FreeTypeFace>();
    if (face->load(file)) return face;
    Log::error("Missing or damaged font: " + file.string());
    return nullptr;
}

}  // namespace lirrow
