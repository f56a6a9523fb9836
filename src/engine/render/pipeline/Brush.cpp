#include "engine/render/pipeline/Brush.h"

namespace lirrow {

Brush::Brush(const Material& material, std::span<const Region> mipmaps)
    : mipmaps_(mipmaps),
      pictureSize_(material.picture.size()),
      tint_(clamped(material.color) * clamped(material.tintColor) * 2),
      additive_(material.blend == Blend::Additive),
      plain_(!material.picture && !material.cameraMask) {
    if (material.repeats && material.picture)
        offset_ = {wrap(material.textureOffset.x, 1), wrap(material.textureOffset.y, 1)};
    if (material.masked) {
        // The soft edge lies wholly below the picture at a pivot of 0, and wholly above it at 1.
        const float edge = std::max(material.alphaWidth, 0.001f);
        rampSlope_ = 1 / edge;
        rampStart_ = material.alphaPivot * (1 + edge) / edge;
    }
}

const Region& Brush::regionFor(Vec2 shownSize) const {
    constexpr float mostTexelsPerPixel = 1.6f;
    const float across = pictureSize_.x / shownSize.x, up = pictureSize_.y / shownSize.y;
    // A squashed picture gives up some calm on its short side to stay sharp on its long one.
    float texelsPerPixel = (across + up) / 2;
    std::size_t level = 0;
    for (; texelsPerPixel > mostTexelsPerPixel && level + 1 < mipmaps_.size(); ++level) texelsPerPixel /= 2;
    return mipmaps_[level];
}

}  // namespace lirrow
