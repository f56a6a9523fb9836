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

/// A texture that takes pictures side by side.
class Sheet {
public:
    Sheet(Device& owner, int columns, int rows, Wrap wrapping = Wrap::clamp);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet() { device_.release(texture); }

    /// Nothing when there is no room.
    std::optional<Region> add(const Mipmap& mipmap);
    void clear() { gaps_ = {{0, 0, width, height}}; }
    std::size_t bytes() const { return sizeof(Texel) * width * height; }

    const int width, height;
    const TextureId texture;

private:
    struct Gap {
        int left, bottom, width, height;
    };

    /// Takes the corner of the smallest gap that is large enough.
    std::optional<Gap> takeRoom(int columns, int rows);

    Device& device_;
    std::vector<Gap> gaps_{{0, 0, width, height}};
};

}  // namespace lirrow
