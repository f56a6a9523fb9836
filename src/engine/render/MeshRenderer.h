#pragma once

#include "engine/render/Renderer.h"

namespace lirrow {

/// Triangles, seen from both sides.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec2 uv;  ///< from the picture's bottom left; beyond 0 to 1 only with a material that repeats
        Color color = white;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    /// A rectangle in the x-z plane.
    static Mesh quad(Vec2 size);
    /// A flat band in the x-z plane, from one angle to another (0 is +x, 90 is +z). u runs along it and v outward.
    static Mesh ring(float radius, float width, float fromAngle = 0, float toAngle = 360);
};

class MeshRenderer : public Renderer {
public:
    Mesh mesh;  ///< in its object's space; may change in any frame

private:
    Bounds bounds() const override;
    void draw(Painter& painter, const View& view) const override;
};

}  // namespace lirrow
