#include "drive/Figures.h"

#include <malloc.h>
#include <sys/resource.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Stage.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

std::string spread(std::deque<float> times) {
    std::ranges::sort(times);
    const auto at = [&](double share) { return times.empty() ? 0 : times[std::lround(share * (times.size() - 1))]; };
    return format(R"({{"median": {:.3f}, "p99": {:.3f}, "max": {:.3f}}})", at(0.5), at(0.99), at(1));
}

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

void Figures::noteFrame(double updateSeconds, double drawSeconds, double time) {
    updateMs_.push_back(static_cast<float>(updateSeconds * 1000));
    if (updateSeconds > slowestUpdate_) std::tie(slowestUpdate_, slowestUpdateAt_) = std::pair(updateSeconds, time);
    if (drawSeconds > 0) {
        drawMs_.push_back(static_cast<float>(drawSeconds * 1000));
        maxDrawCalls_ = std::max(maxDrawCalls_, Rendering::drawCallCount());
    }
    maxObjects_ = std::max(maxObjects_, Stage::objectCount());
    maxParticles_ = std::max(maxParticles_, ParticleSystem::totalCount());
}

void Figures::noteJourneysEnd() {
    const auto heap = mallinfo2();
    const std::size_t ourOwn = (updateMs_.size() + drawMs_.size()) * sizeof(float);
    heldKb_.push_back((std::max(heap.uordblks + heap.hblkhd, ourOwn) - ourOwn) / 1024);
}

std::string Figures::json() const {
    return format(R"("update_ms": {}, "slowest_update_at": {:.3f}, "draw_ms": {}, "max_draw_calls": {}, )"
                  R"("max_objects": {}, "max_particles": {}, "peak_rss_mb": {}, "heap_kb_at_credits": [{}])",
                  spread(updateMs_), slowestUpdateAt_, spread(drawMs_), maxDrawCalls_, maxObjects_, maxParticles_,
                  peakMegabytes(), fmt::join(heldKb_, ", "));
}

}  // namespace lirrow
