#pragma once

#include "engine/render/TextStyle.h"
#include "engine/render/pipeline/Atlas.h"
#include "engine/render/pipeline/Batch.h"
#include "engine/render/pipeline/Brush.h"
#include "engine/render/pipeline/Typesetter.h"
#include "engine/render/pipeline/View.h"

namespace lirrow {

struct Mesh;

/// One cross-section of a line or trail.
struct BandPoint {
    Vec3 position;
    float width = 1;
    Color color = white;
    float along = 0;  ///< its place across the picture
};

/// Turns the engine's few shapes into triangles for the device. Its patches hold the x, y and w of a `Vertex`.
class Painter {
public:
    explicit Painter(Device& device);

    /// The one that draws the present frame; null when no frame is being drawn.
    static Painter* current();

    struct Target {
        TextureId texture = TextureId::none;
        Vec2 size;
    };
    const Target& target() const { return target_; }
    void setTarget(Target target);
    /// Draws all that has been gathered, and hands out the device for whatever must follow it.
    Device& flush();

    Brush brush(const Material& material);
    /// For a patch that is given in pixels from the bottom left.
    Patch onScreen(Vec2 origin, Vec2 across, Vec2 up) const;

    void quad(const Brush& brush, Patch patch, Color color);
    /// Stretches a whole texture over the whole target.
    void cover(TextureId texture, Ink ink);
    void mesh(const Brush& brush, const Mesh& mesh, const Object::Frame& frame, const View& view);
    /// A band with smooth edges through points in the world, or without a view through pixels.
    void band(const Brush& brush, std::span<const BandPoint> points, const View* view);
    /// The patch's origin is the text's anchor, and its sides are one of the units of `style.size` long.
    void text(const Brush& brush, const Patch& patch, std::string_view text, const TextStyle& style,
              float wrapWidth = 0);

    Atlas atlas;
    Batch batch;

private:
    /// A `BandPoint` on the target, in pixels from its middle.
    struct Section {
        Vec2 center, normal;
        float halfWidth;
        Ink ink;
        float along;
    };

    Vec2 toPixels(Vec3 place) const { return Vec2{place.x * target_.size.x, place.y * target_.size.y} / (2 * place.z); }
    Vec2 shownSize(const Patch& patch, Vec2 at) const;
    void drawSections(const Brush& brush);

    Device& device_;
    Target target_;
    Typesetter typesetter_;
    Picture white_;
    std::vector<Vertex> vertices_;
    std::vector<Section> sections_;
};

}  // namespace lirrow
