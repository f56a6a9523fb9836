#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Device.h"

namespace lirrow {

/// Gathers triangles in order and draws them in as few calls as their textures allow.
class Batch {
public:
    explicit Batch(Device& target);

    /// Corners go round the quad.
    void addQuad(TextureId texture, const std::array<Vertex, 4>& corners);
    /// A band given as pairs of vertices, one on each of its edges.
    void addStrip(TextureId texture, std::span<const Vertex> pairs);
    void addTriangles(TextureId texture, std::span<const Vertex> corners, std::span<const std::uint16_t> triangles);
    void flush();

    int drawCalls = 0;

private:
    /// Returns the index of the first of them.
    std::uint16_t append(TextureId texture, std::span<const Vertex> added);
    void join(int a, int b, int c, int d);

    Device& device_;
    TextureId current_ = TextureId::none;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace lirrow
