#pragma once

#include <optional>
#include <vector>

#include "engine/render/Device.h"
#include "engine/render/pipeline/Mipmaps.h"

namespace lirrow {

/// Where a picture lies in a texture.
struct Region {
    TextureId texture = TextureId::none;
    float u = 0, v = 0, width = 1, height = 1;
    Edges inked;  ///< see `Mipmap`

    float uAt(float across) const { return u + across * width; }
    float vAt(float up) const { return v + up * height; }
};

/// A texture that takes pictures side by side, on shelves.
class Sheet {
public:
    Sheet(Device& owner, int columns, int rows, Wrap wrapping = Wrap::clamp);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() { device_.release(texture); }

    /// Nothing when there is no room.
    std::optional<Region> add(const Mipmap& mipmap);
    void clear() { shelves_.clear(); }
    std::size_t bytes() const { return sizeof(Texel) * width * height; }

    const int width, height;
    const TextureId texture;

private:
    struct Shelf {
        int bottom, height, filled;
    };

    Shelf* shelfFor(const Bitmap& image);

    Device& device_;
    std::vector<Shelf> shelves_;
};

}  // namespace lirrow
