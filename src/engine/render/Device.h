#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Bitmap.h"

namespace lirrow {

/// A colour whose red, green and blue are already multiplied by its opacity. With `a` 0 it only adds light.
struct Ink {
    float r = 1, g = 1, b = 1, a = 1;

    Ink operator*(float strength) const { return {r * strength, g * strength, b * strength, a * strength}; }
    bool isBlank() const { return r + g + b + a < 1.0f / 512; }
};

struct Vertex {
    float x = 0, y = 0, w = 1;  ///< the target spans -w to w in x and y
    float u = 0, v = 0;
    float shown = 1;  ///< a mask's ramp: each pixel is weighted by this, clamped to 0..1
    Ink ink;
};

enum class TextureId : std::uint32_t { none };
enum class Wrap { clamp, repeat };

/// What the engine needs of a graphics card. Textures hold premultiplied colours and are sampled bilinearly.
class Device {
public:
    virtual ~Device() = default;

    /// Its contents are undefined until they are uploaded or drawn.
    virtual TextureId makeTexture(int width, int height, Wrap wrapping) = 0;
    virtual void upload(TextureId texture, int x, int y, const Bitmap& image) = 0;
    virtual void release(TextureId texture) = 0;

    /// Chooses where the calls below draw and read: a texture, or with `none` the screen.
    virtual void setTarget(TextureId target, int width, int height) = 0;
    virtual void clear(Ink ink) = 0;
    /// Lays triangles over the target; with `none` they are plain colour, and their gradients are dithered.
    virtual void draw(TextureId texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) = 0;
    /// From now on `draw` is held back wherever this texture, laid over the whole target, is bright.
    virtual void setMask(TextureId mask) = 0;
    /// Replaces the target by the mean of four taps of `source`, each `offset` pixels away along a diagonal.
    virtual void blur(TextureId source, float offset) = 0;
    /// Copies the target to a texture of its size.
    virtual void copyTo(TextureId texture) = 0;
    virtual Bitmap read() = 0;

    /// Waits until the last pixel is drawn.
    virtual void finish() = 0;
};

}  // namespace lirrow
