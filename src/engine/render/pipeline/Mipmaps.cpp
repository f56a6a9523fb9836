/*
 * Builds the chain of ever smaller pictures from which the renderer picks. makeMipmaps first finds
 * the sides at which the picture is cut off, then halves it until one pixel is left. Clamped sizes
 * each get a border of one pixel and a box around what shows; repeating ones get neither, as their
 * neighbours come from wrapping round.
 */
#include "engine/render/pipeline/Mipmaps.h"

#include <algorithm>

namespace lirrow {
namespace {

Texel mean(Texel a, Texel b, Texel c, Texel d) {
    const auto of = [&](std::uint8_t Texel::*channel) {
        // Adding 2 rounds to the nearest, halves upward: 2, 2, 3 and 3 give 12 / 4 = 3. The sum is
        // an int, so four bytes cannot overflow it.
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {of(&Texel::r), of(&Texel::g), of(&Texel::b), of(&Texel::a)};
}

Bitmap halved(const Bitmap& image) {
    // Rounding up keeps a side of 1 at 1. A side of 7 becomes 4, made from the pixels 0-1, 2-3,
    // 3-4 and 5-6.
    Bitmap half((image.width + 1) / 2, (image.height + 1) / 2);
    // On an odd side the middle pixel counts twice, which keeps the picture centred.
    const auto first = [](int index, int side) { return 2 * index - (side % 2 == 1 && 4 * index > side ? 1 : 0); };
    for (int y = 0; y < half.height; ++y) {
        // The limit matters for a side of one pixel, which is then averaged with itself.
        const int y0 = first(y, image.height), y1 = std::min(y0 + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = first(x, image.width), x1 = std::min(x0 + 1, image.width - 1);
            half.at(x, y) = mean(image.at(x0, y0), image.at(x1, y0), image.at(x0, y1), image.at(x1, y1));
        }
    }
    return half;
}

/// The smallest box, in pixels, around everything more opaque than `faintest`.
Edges boxAround(const Bitmap& image, int faintest) {
    // Starts inside out, so that an image with nothing to show gives an empty box. Right and top
    // lie one past the last pixel: alphas of 0, 0, 9, 9, 0 give 2 and 4.
    int left = image.width, bottom = image.height, right = 0, top = 0;
    for (int y = 0; y < image.height; ++y) {
        int from = 0, to = image.width;
        while (from < to && image.at(from, y).a <= faintest) ++from;
        while (from < to && image.at(to - 1, y).a <= faintest) --to;
        if (from == to) continue;
        left = std::min(left, from);
        right = std::max(right, to);
        bottom = std::min(bottom, y);
        top = y + 1;
    }
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right), static_cast<float>(top)};
}

/// The sides at which a picture is cut off, as a tile or a wall is. Such a side stays sharp; the others fade out.
struct CutSides {
    bool left, bottom, right, top;
};

CutSides cutSidesOf(const Bitmap& image) {
    constexpr int unnoticed = 3;
    const Edges box = boxAround(image, unnoticed);
    return {box.left == 0, box.bottom == 0, box.right == static_cast<float>(image.width),
            box.top == static_cast<float>(image.height)};
}

Bitmap bordered(const Bitmap& image, CutSides cut) {
    Bitmap framed(image.width + 2, image.height + 2);
    // A cut side repeats its outermost pixels into the border, so filtering there finds the same
    // colour. The other sides keep what a new Bitmap holds.
    for (int y = cut.bottom ? -1 : 0; y < image.height + (cut.top ? 1 : 0); ++y) {
        const Texel* row = &image.at(0, std::clamp(y, 0, image.height - 1));
        std::copy_n(row, image.width, &framed.at(1, y + 1));
        if (cut.left) framed.at(0, y + 1) = row[0];
        if (cut.right) framed.at(image.width + 1, y + 1) = row[image.width - 1];
    }
    return framed;
}

Edges inkedPart(const Bitmap& image, CutSides cut) {
    constexpr float filterReach = 0.5f;
    const Edges box = boxAround(image, 0);
    if (box.isEmpty()) return box;
    const auto width = static_cast<float>(image.width), height = static_cast<float>(image.height);
    // Filtering spreads a pixel half a pixel outward: a box starting at 2 in a width of 8 starts
    // at 1.5 / 8 = 0.1875. The result may be slightly below 0 or above 1, which the border has
    // room for.
    return {cut.left ? 0 : (box.left - filterReach) / width, cut.bottom ? 0 : (box.bottom - filterReach) / height,
            cut.right ? 1 : (box.right + filterReach) / width, cut.top ? 1 : (box.top + filterReach) / height};
}

}  // namespace

std::vector<Mipmap> makeMipmaps(Bitmap picture, Wrap wrapping) {
    // Decided once at full size, so that all sizes treat their sides alike.
    const CutSides cut = cutSidesOf(picture);
    std::vector<Mipmap> mipmaps;
    for (;; picture = halved(picture)) {
        mipmaps.push_back(wrapping == Wrap::repeat ? Mipmap{picture, 0, {}}
                                                   : Mipmap{bordered(picture, cut), 1, inkedPart(picture, cut)});
        if (picture.pixels.size() == 1) return mipmaps;
    }
}

}  // namespace lirrow
