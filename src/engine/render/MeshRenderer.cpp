/*
 * Builds flat meshes as vertices with triangle indices, and hands a renderer's mesh to the painter
 * along with its object's world frame. Vertices stay in object space; `bounds` takes each one into
 * the world on every call, so it follows changes to the mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/pipeline/Painter.h"

namespace lirrow {

Mesh Mesh::quad(Vec2 size) {
    Mesh mesh{.vertices = {}, .indices = {0, 1, 2, 0, 2, 3}};
    // Each corner doubles as the uv. Taking off a half centres the rectangle: for size 2 by 4,
    // corner (1, 0) lies at x 1, z -2.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        mesh.vertices.push_back({{(corner.x - 0.5f) * size.x, 0, (corner.y - 0.5f) * size.y}, corner});
    return mesh;
}

Mesh Mesh::ring(float radius, float width, float fromAngle, float toAngle) {
    constexpr float degreesPerSegment = 6;
    const int segments = std::max(1, roundToInt(std::abs(toAngle - fromAngle) / degreesPerSegment));
    Mesh mesh;
    // There is one more pair of vertices than segments. A full circle has 60 segments and 61
    // pairs, because the closing pair needs u 1 where the first has u 0.
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = toRadians(lerp(fromAngle, toAngle, along));
        const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
        mesh.vertices.push_back({outward * (radius - width / 2), {along, 0}});
        mesh.vertices.push_back({outward * (radius + width / 2), {along, 1}});
        if (i == segments) break;
        // Pair i is inner vertex 2i and outer vertex 2i + 1. Segment 1 thus gets the triangles 2,
        // 3, 5 and 2, 5, 4.
        for (const int corner : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(static_cast<std::uint16_t>(2 * i + corner));
    }
    return mesh;
}

Bounds MeshRenderer::bounds() const {
    Extent extent;
    for (const Mesh::Vertex& vertex : mesh.vertices) extent.include(object().toWorld(vertex.position));
    return extent.bounds();
}

void MeshRenderer::draw(Painter& painter, const View& view) const {
    painter.mesh(painter.brush(material), mesh, object().world(), view);
}

}  // namespace lirrow
