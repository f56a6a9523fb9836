/*
 * Turns paths into bands for the painter, either from fixed points or from the places an object
 * has passed. Both `draw` methods refill the shared `band` with world positions, let `measureBand`
 * turn distances into shares from 0 to 1, and then derive width and colour from those shares. A
 * trail sits in a roster while it is enabled, and `advanceAll` adds and ages the marks that `draw`
 * later reads.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/pipeline/Painter.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

/// Kept from one band to the next, to spare allocations.
std::vector<BandPoint> band;

/// Gives each point its share of the band's length.
void measureBand() {
    // `along` holds the running length first and the share afterwards: points 3 and then 1 apart
    // get 0, 3, 4 and then 0, 0.75, 1.
    float length = 0;
    for (std::size_t i = 1; i < band.size(); ++i)
        band[i].along = length += distance(band[i - 1].position, band[i].position);
    for (BandPoint& point : band) point.along = progress(0, length, point.along);
}

}  // namespace

Bounds LineRenderer::bounds() const {
    Extent extent;
    for (const Vec3 point : points) extent.include(inWorld(point));
    // Widths in between are blends of the two ends, so the larger end covers them all.
    return extent.bounds(std::max(startWidth, endWidth));
}

Vec3 LineRenderer::sortingPoint() const { return (inWorld(points.front()) + inWorld(points.back())) / 2; }

void LineRenderer::draw(Painter& painter, const View& view) const {
    band.clear();
    for (const Vec3 point : points) band.push_back({inWorld(point)});
    measureBand();
    for (BandPoint& point : band) {
        point.width = lerp(startWidth, endWidth, point.along);
        point.color = lerp(startColor, endColor, point.along);
    }
    painter.band(painter.brush(material), band, &view);
}

void TrailRenderer::onEnable() {
    Renderer::onEnable();
    trails_.join(*this, trailSeat_);
}

void TrailRenderer::onDisable() {
    Renderer::onDisable();
    trails_.leave(trailSeat_);
    // Without this, a trail enabled again would join its old marks to the object's new place.
    clear();
}

void TrailRenderer::advanceAll() {
    trails_.forEach([](TrailRenderer& trail) { trail.advance(); });
}

void TrailRenderer::advance() {
    if (time <= 0) return clear();
    const Mark here{object().position(), Time::now()};
    // The stretch from the last mark to the object needs no mark yet, since `draw` starts at the
    // object itself.
    if (marks_.empty() || distance(marks_.back().position, here.position) >= pointSpacing) marks_.push_back(here);

    const float expiry = here.madeAt - time;
    const auto firstAlive = std::ranges::find_if(marks_, [&](const Mark& mark) { return mark.madeAt >= expiry; });
    if (firstAlive == marks_.begin()) return;
    // The tail slides toward the next mark instead of jumping to it.
    Mark& tail = firstAlive[-1];
    // When every mark has expired, the tail slides toward the object.
    const Mark& next = firstAlive == marks_.end() ? here : *firstAlive;
    // With `time` 1 at second 10, expiry is 9. A tail from 8.8 before a mark from 9.2 moves
    // halfway and is restamped 9, so the next frame carries on from there.
    tail = {lerp(tail.position, next.position, progress(tail.madeAt, next.madeAt, expiry)), expiry};
    marks_.erase(marks_.begin(), firstAlive - 1);
}

Bounds TrailRenderer::bounds() const {
    Extent extent;
    extent.include(object().position());
    for (const Mark& mark : marks_) extent.include(mark.position);
    return extent.bounds(std::max({width(0), width(0.5f), width(1)}));
}

void TrailRenderer::draw(Painter& painter, const View& view) const {
    // Runs from the object back to the oldest mark, so that share 0 is the head, as `width` and
    // `color` expect.
    band.assign(1, {object().position()});
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) band.push_back({mark->position});
    measureBand();
    for (BandPoint& point : band) {
        point.width = width(point.along);
        point.color = color(point.along);
    }
    painter.band(painter.brush(material), band, &view);
}

}  // namespace lirrow
