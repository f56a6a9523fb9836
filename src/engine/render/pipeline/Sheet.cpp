#include "engine/render/pipeline/Sheet.h"

#include <algorithm>

namespace lirrow {

Sheet::Sheet(Device& owner, int columns, int rows, Wrap wrapping)
    : width(columns), height(rows), texture(owner.makeTexture(columns, rows, wrapping)), device_(owner) {}

std::optional<Region> Sheet::add(const Mipmap& mipmap) {
    const Bitmap& image = mipmap.image;
    Shelf* shelf = shelfFor(image);
    if (!shelf) return std::nullopt;
    const int left = shelf->filled;
    shelf->filled += image.width;
    device_.upload(texture, left, shelf->bottom, image);
    const auto share = [&](int pixels, float borders, int side) {
        return (static_cast<float>(pixels) + borders * mipmap.border) / static_cast<float>(side);
    };
    return Region{texture,
                  share(left, 1, width),
                  share(shelf->bottom, 1, height),
                  share(image.width, -2, width),
                  share(image.height, -2, height),
                  mipmap.inked};
}

Sheet::Shelf* Sheet::shelfFor(const Bitmap& image) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = image.height <= shelf.height && shelf.filled + image.width <= width;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    const bool isSnug = lowest && lowest->height * 2 <= image.height * 3;
    const int top = shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height;
    if (isSnug || top + image.height > height || image.width > width) return lowest;
    return &shelves_.emplace_back(Shelf{top, image.height, 0});
}

}  // namespace lirrow
