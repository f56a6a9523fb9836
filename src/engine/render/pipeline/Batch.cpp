/*
 * Gathers shapes of one texture into shared vertex and index lists and hands them to the device in
 * one call. Every shape passes through append, which draws what is queued when the texture changes
 * or the list would grow too long, so triangles keep the order in which they were added. Whatever
 * is queued last waits for a call to flush.
 */
#include "engine/render/pipeline/Batch.h"

namespace lirrow {
namespace {

constexpr std::size_t verticesPerCall = 8000;

}  // namespace

Batch::Batch(Device& target) : device_(target) {
    vertices_.reserve(verticesPerCall);
    indices_.reserve(3 * verticesPerCall);
}

void Batch::addQuad(TextureId texture, const std::array<Vertex, 4>& corners) {
    const int first = append(texture, corners);
    join(first, first + 1, first + 2, first + 3);
}

void Batch::addStrip(TextureId texture, std::span<const Vertex> pairs) {
    // Each part begins with the last pair of the one before, or the band would show a gap: 8002
    // vertices go out as 8000 and then 4.
    for (; pairs.size() > verticesPerCall; pairs = pairs.subspan(verticesPerCall - 2))
        addStrip(texture, pairs.first(verticesPerCall));
    const int first = append(texture, pairs);
    for (int at = first; at + 3 < first + std::ssize(pairs); at += 2) join(at, at + 2, at + 3, at + 1);
}

void Batch::addTriangles(TextureId texture, std::span<const Vertex> corners, std::span<const std::uint16_t> triangles) {
    const int first = append(texture, corners);
    for (const int index : triangles) indices_.push_back(static_cast<std::uint16_t>(first + index));
}

void Batch::flush() {
    if (!indices_.empty()) {
        device_.draw(current_, vertices_, indices_);
        ++drawCalls;
    }
    vertices_.clear();
    indices_.clear();
}

std::uint16_t Batch::append(TextureId texture, std::span<const Vertex> added) {
    // This must come before the index is taken, because a flush starts the numbering again at 0.
    if (texture != current_ || vertices_.size() + added.size() > verticesPerCall) flush();
    current_ = texture;
    const auto first = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), added.begin(), added.end());
    return first;
}

void Batch::join(int a, int b, int c, int d) {
    for (const int corner : {a, b, c, a, c, d}) indices_.push_back(static_cast<std::uint16_t>(corner));
}

}  // namespace lirrow
