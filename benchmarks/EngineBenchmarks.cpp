/*
 * Measures how long the engine takes to step and draw scenes, using Google Benchmark. Each
 * benchmark builds its scene through `Running`, whose lifetime brackets the engine's, and then
 * repeats `Engine::frame` in the timed loop. The drawing ones share `drawFrames`, which also waits
 * for the graphics work; the others ask for frames without drawing.
 */
#include <benchmark/benchmark.h>

#include "backends/sdl/OffscreenGl.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"

namespace lirrow {
namespace {

constexpr float frameTime = 1 / 60.f;
constexpr Vec2 screenSize{1280, 720};

/// A scene with a camera that shows one unit in each pixel, running for as long as this lives.
struct Running {
    explicit Running(const Scenes::Builder& build) {
        // The library may call a benchmark function several times, and each call defines a scene
        // again. The count keeps their names apart.
        Engine::begin(Scenes::define(format("benchmark {}", Scenes::count()), [build](Object& root) {
            // At height 360, a view of 90 degrees reaches 360 * tan(45) = 360 units to either
            // side, so 720 units span the 720 pixels.
            root.addChild("Camera", {0, screenSize.y / 2, 0}).setEuler({90, 0, 0}).add<Camera>().fieldOfView = 90;
            build(root);
        }));
        // The first frame runs here, outside the timed loop, so its one-off work is not measured.
        Engine::frame(frameTime, true);
    }
    ~Running() { Engine::end(); }
};

Picture softDot(int side) {
    Pixels pixels(side, side);
    for (int i = 0; i < side * side; ++i) {
        // Takes the pixel's middle to the range -1 to 1: with 64 a side, column 0 gives 0.5 / 32 -
        // 1 = -0.984 and column 63 gives 0.984. In the corners the length exceeds 1, so `smooth`
        // is handed a negative number.
        const Vec2 offCenter = Vec2{i % side + 0.5, i / side + 0.5} * (2.f / side) - Vec2{1, 1};
        pixels.set(i % side, i / side, white.withAlpha(smooth(1 - offCenter.length())));
    }
    return Picture(std::move(pixels));
}

/// 20,000 particles all over the screen that move, fade, and shrink from 16 pixels to 8.
void addParticles(Object& root) {
    constexpr int count = 20'000;
    auto& system = root.addChild("Particles").add<ParticleSystem>();
    system.material = {.picture = softDot(64), .blend = Blend::Additive};
    system.prewarm = true;
    system.startLifetime = 3;
    // 20,000 / 3 is about 6,667 a second, which with a life of 3 seconds holds the number near
    // 20,000. The limit is twice that, so it does not cut the number down.
    system.rate = count / system.startLifetime;
    system.maxParticles = 2 * count;
    system.shape = ParticleSystem::Shape::Box;
    system.box = {screenSize.x - 20, 0, screenSize.y - 60};
    system.startSpeed = 10;
    system.startSize = 16;
    system.sizeOverLife = {{0, 1}, {1, 0.5f}};
    system.colorOverLife = {{0, white}, {1, white.withAlpha(0)}};
}

void drawFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Engine::frame(frameTime, true);
        // Without this wait a frame could return with its drawing still queued, and the loop would
        // time little more than the submission.
        Rendering::finish();
    }
    state.counters["draw_calls"] = Rendering::drawCallCount();
}

void ParticleUpdate(benchmark::State& state) {
    const Running scene(addParticles);
    for ([[maybe_unused]] auto _ : state) Engine::frame(frameTime, false);
    // The particles are counted once, after the loop and while the scene still lives, and that
    // number stands for each iteration.
    state.SetItemsProcessed(state.iterations() * ParticleSystem::totalCount());
}
BENCHMARK(ParticleUpdate)->Unit(benchmark::kMicrosecond);

void ParticleDraw(benchmark::State& state) {
    // Declared before the scene, so that it is destroyed after it: the engine ends while the
    // context still exists.
    const OffscreenGl gl;
    const Running scene(addParticles);
    drawFrames(state);
}
// Real time, because the processor time of this thread leaves out waiting and work on other
// threads.
BENCHMARK(ParticleDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Ten translucent pictures that each fill the screen.
void LayerDraw(benchmark::State& state) {
    const OffscreenGl gl;
    const Running scene([picture = softDot(512)](Object& root) {
        for (int i = 0; i < 10; ++i) {
            auto& layer = root.addChild("Layer").add<MeshRenderer>();
            layer.mesh = Mesh::quad(screenSize);
            layer.material = {.picture = picture, .repeats = true};
        }
    });
    drawFrames(state);
}
BENCHMARK(LayerDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

class PositionReader : public Behaviour {
    // Nothing else uses the position, so without `DoNotOptimize` the compiler could drop the work
    // of finding it.
    void onFrame() override { benchmark::DoNotOptimize(object().position()); }
};

void FrameStep(benchmark::State& state) {
    const Running scene([](Object& root) {
        // 100 groups of 100 readers make 10,000 behaviours, each one level below a parent that is
        // itself moved.
        for (int group = 0; group < 100; ++group) {
            Object& parent = root.addChild("Group", {group, 0, 0});
            for (int i = 0; i < 100; ++i) parent.addChild("Reader", {0, 0, i}).add<PositionReader>();
        }
    });
    for ([[maybe_unused]] auto _ : state) Engine::frame(frameTime, false);
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lirrow
