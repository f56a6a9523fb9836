/*
 * Gathers what a run costs and writes it as JSON members. Every frame adds its update time and, if
 * it was drawn, its draw time, both overall and under its part of the journey; peaks are kept with
 * the time at which they came. At each journey's end the held heap is noted, and json sorts and
 * sums up the samples only when it is asked.
 */
#include "drive/Figures.h"

#include <malloc.h>
#include <sys/resource.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Stage.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

/// An update slower than this is listed by its time: a player would feel it, unless a cover hides a load.
constexpr float slowUpdateMs = 8;
// Only the first 40 are listed; later ones still count toward the spread and the slowest update.
constexpr std::size_t slowUpdatesListed = 40;

// Takes a copy, because it sorts. Each share picks the nearest sample: of 200 times, p99 is index
// 197, from 0.99 * 199 = 197.01. With no samples all three are 0.
std::string spread(std::deque<float> times) {
    std::ranges::sort(times);
    const auto at = [&](double share) { return times.empty() ? 0 : times[std::lround(share * (times.size() - 1))]; };
    return format(R"({{"median": {:.3f}, "p99": {:.3f}, "max": {:.3f}}})", at(0.5), at(0.99), at(1));
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return usage.ru_maxrss / 1024;
}

}  // namespace

void Figures::noteFrame(double updateSeconds, double drawSeconds, double time, const std::string& part) {
    updateMs_.push_back(static_cast<float>(updateSeconds * 1000));
    if (updateMs_.back() > slowUpdateMs && slowUpdates_.size() < slowUpdatesListed)
        slowUpdates_.emplace_back(time, updateMs_.back());
    if (updateSeconds > slowestUpdate_) std::tie(slowestUpdate_, slowestUpdateAt_) = std::pair(updateSeconds, time);
    if (drawSeconds > 0) {
        drawMs_.push_back(static_cast<float>(drawSeconds * 1000));
        drawMsByPart_[part].push_back(drawMs_.back());
        if (Rendering::drawCallCount() > maxDrawCalls_)
            std::tie(maxDrawCalls_, mostDrawCallsAt_) = std::pair(Rendering::drawCallCount(), time);
    }
    maxObjects_ = std::max(maxObjects_, Stage::objectCount());
    maxParticles_ = std::max(maxParticles_, ParticleSystem::totalCount());
}

void Figures::noteJourneysEnd() {
    const auto heap = mallinfo2();
    // The samples grow with every frame and would look like a leak: 30000 updates hold 120000
    // bytes. They are taken off the heap's total, and the max keeps the unsigned subtraction from
    // wrapping below zero.
    const std::size_t ourOwn = (updateMs_.size() + drawMs_.size()) * sizeof(float);
    heldKb_.push_back((std::max(heap.uordblks + heap.hblkhd, ourOwn) - ourOwn) / 1024);
}

std::string Figures::json() const {
    std::vector<std::string> slow, byPart;
    for (const auto& [time, ms] : slowUpdates_) slow.push_back(format("[{:.3f}, {:.1f}]", time, ms));
    for (const auto& [part, times] : drawMsByPart_) byPart.push_back(format(R"("{}": {})", part, spread(times)));
    return format(
        R"("update_ms": {}, "slowest_update_at": {:.3f}, "slow_updates": [{}], "draw_ms": {}, )"
        R"("draw_ms_by_part": {{{}}}, "max_draw_calls": {}, "most_draw_calls_at": {:.3f}, "max_objects": {}, "max_particles": {}, )"
        R"("peak_rss_mb": {}, "heap_kb_at_credits": [{}])",
        spread(updateMs_), slowestUpdateAt_, fmt::join(slow, ", "), spread(drawMs_), fmt::join(byPart, ", "),
        maxDrawCalls_, mostDrawCallsAt_, maxObjects_, maxParticles_, peakMegabytes(), fmt::join(heldKb_, ", "));
}

}  // namespace lirrow
