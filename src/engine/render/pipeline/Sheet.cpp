/*
 * Packs images into one texture. `add` has `takeRoom` carve a place out of the free gaps, uploads
 * the image there and returns where it lies, as shares of the texture's sides without the image's
 * border. The gaps never overlap, and they only get smaller until `clear` makes the whole sheet
 * one gap again.
 */
#include "engine/render/pipeline/Sheet.h"

#include <algorithm>

namespace lirrow {

Sheet::Sheet(Device& owner, int columns, int rows, Wrap wrapping)
    : width(columns), height(rows), texture(owner.makeTexture(columns, rows, wrapping)), device_(owner) {}

std::optional<Region> Sheet::add(const Mipmap& mipmap) {
    const Bitmap& image = mipmap.image;
    const std::optional<Gap> room = takeRoom(image.width, image.height);
    if (!room) return std::nullopt;
    device_.upload(texture, room->left, room->bottom, image);
    const auto share = [&](int pixels, float borders, int side) {
        return (static_cast<float>(pixels) + borders * mipmap.border) / static_cast<float>(side);
    };
    return Region{texture,
                  share(room->left, 1, width),
                  share(room->bottom, 1, height),
                  share(image.width, -2, width),
                  share(image.height, -2, height),
                  mipmap.inked};
}

std::optional<Sheet::Gap> Sheet::takeRoom(int columns, int rows) {
    const auto fits = [&](const Gap& gap) { return columns <= gap.width && rows <= gap.height; };
    // False sorts before true, so gaps that fit come first, the smallest in front. If none fits,
    // this still yields one, hence the second check.
    const auto best = std::ranges::min_element(gaps_, {}, [&](const Gap& gap) {
        return std::pair{!fits(gap), gap.width * gap.height};
    });
    if (best == gaps_.end() || !fits(*best)) return std::nullopt;
    const Gap gap = *best;
    gaps_.erase(best);
    // What is left is cut in two, so that one piece is as large as can be.
    const int besideWidth = gap.width - columns, aboveHeight = gap.height - rows;
    // A 30 by 20 image in a 100 by 100 gap leaves 70 * 100 beside it and 80 * 100 above. The piece
    // above then gets the full width, 100 by 80, and the one beside is 70 by 20.
    const bool cutsUpright = besideWidth * gap.height > aboveHeight * gap.width;
    if (besideWidth > 0)
        gaps_.push_back({gap.left + columns, gap.bottom, besideWidth, cutsUpright ? gap.height : rows});
    if (aboveHeight > 0) gaps_.push_back({gap.left, gap.bottom + rows, cutsUpright ? columns : gap.width, aboveHeight});
    return gap;
}

}  // namespace lirrow
