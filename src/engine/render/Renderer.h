#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Object.h"

namespace lirrow {

class Painter;
class View;
struct Bounds;

/// Back to front.
enum class SortingLayer { Background, MidgroundDeep, Midground, Default, Character, Foreground };

enum class Blend { Alpha, Additive };

/// A tint that leaves the colours alone.
constexpr Color neutralTint(float alpha) { return {0.5, 0.5, 0.5, alpha}; }

/// How a renderer's picture is coloured. Every renderer has its own.
struct Material {
    Picture picture;
    Blend blend = Blend::Alpha;
    Color color = white;
    Color tintColor{0.5, 0.5, 0.5, 0.5};  ///< doubled when drawn, alpha too: this grey changes nothing
    Vec2 textureOffset;                   ///< slides a repeating picture, in picture sizes
    bool repeats = false;                 ///< the picture is a tile

    /// A masked picture shows from its bottom up to `alphaPivot` of its height, with a soft edge of `alphaWidth`.
    bool masked = false;
    float alphaPivot = 1, alphaWidth = 0.1f;

    Picture cameraMask{};  ///< a camera's target: the material thins out wherever that camera sees light
};

/// Anything that cameras draw: by sorting layer, then order in the layer, then from far to near, then oldest first.
/// `setEnabled` shows and hides it.
class Renderer : public Component {
public:
    Material material;
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;

protected:
    void onEnable() override { live_.join(*this, seat_); }
    void onDisable() override { live_.leave(seat_); }

private:
    friend class CameraPass;

    /// In the world. Nothing of it shows outside.
    virtual Bounds bounds() const = 0;
    /// The point whose depth it is sorted by.
    virtual Vec3 sortingPoint() const { return object().position(); }
    virtual void draw(Painter& painter, const View& view) const = 0;

    static inline Roster<Renderer> live_;
    static inline long made_ = 0;
    Seat seat_;
    long serial_ = made_++;
};

}  // namespace lirrow
