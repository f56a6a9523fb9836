#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/pipeline/Sheet.h"

namespace lirrow {

inline Wrap wrapOf(const Material& material) { return material.repeats ? Wrap::repeat : Wrap::clamp; }

/// A material made ready to draw with in this frame.
class Brush {
public:
    Brush(const Material& material, std::span<const Region> mipmaps);

    /// What a colour becomes through the material.
    Ink ink(Color color) const {
        const Color mixed = clamped(color) * tint_;
        // Doubled light may outshine its picture, but nothing covers more than wholly.
        const float alpha = additive_ ? mixed.a : std::min(mixed.a, 1.f);
        return {std::min(mixed.r, 1.f) * alpha, std::min(mixed.g, 1.f) * alpha, std::min(mixed.b, 1.f) * alpha,
                additive_ ? 0 : alpha};
    }

    /// The mipmap for the whole picture shown at so many pixels.
    const Region& regionFor(Vec2 shownSize) const;

    /// `place` holds x, y and w; `uv` is a point of the picture, from its bottom left.
    Vertex vertex(Vec3 place, const Region& region, Vec2 uv, Ink ink) const {
        return {place.x,
                place.y,
                place.z,
                region.uAt(uv.x + offset_.x),
                region.vAt(uv.y + offset_.y),
                rampStart_ - rampSlope_ * uv.y,
                ink};
    }

    /// A wide area of plain colour is quicker without a texture; a small one is not worth another draw call.
    TextureId textureFor(const Region& region, float pixelsCovered) const {
        return plain_ && pixelsCovered > 50'000 ? TextureId::none : region.texture;
    }

    /// The part of a region that shows anything through the mask.
    Edges shownPart(const Region& region) const {
        Edges edges = region.inked;
        if (rampSlope_ > 0) edges.top = std::min(edges.top, rampStart_ / rampSlope_);
        return edges;
    }

    Vec2 pictureSize() const { return pictureSize_; }

private:
    static Color clamped(Color color) {
        return {clamp01(color.r), clamp01(color.g), clamp01(color.b), clamp01(color.a)};
    }

    std::span<const Region> mipmaps_;
    Vec2 pictureSize_, offset_;
    Color tint_;
    bool additive_, plain_;
    float rampStart_ = 1, rampSlope_ = 0;
};

}  // namespace lirrow
