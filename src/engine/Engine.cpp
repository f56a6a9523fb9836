/*
 * Runs one frame as a fixed sequence: clocks, input, fixed steps, per-frame steps, scheduled
 * calls, animation, the picture, then the cleaning up in finishFrame. A frame that isn't drawn
 * takes the same path except for the drawing itself. Game time left over from the fixed steps is
 * kept for the next frame.
 */
#include "engine/Engine.h"

#include <chrono>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Steps.h"
#include "engine/system/Application.h"

namespace lirrow {
namespace {

// A frame of 0.5 s counts as 0.1 s, so after a long stall play falls behind real time instead of
// leaping.
constexpr float shortestFrame = 1e-4f, longestFrame = 0.1f;

/// Game time that no fixed step has covered yet.
double unstepped = 0;
std::chrono::duration<double> drawTime;

void drawPicture() {
    const auto began = std::chrono::steady_clock::now();
    Rendering::beginFrame();
    if (Application::settings.outlines) Steps::drawOutlines();
    Rendering::drawCameras();
    Steps::afterRender();
    Canvas::drawAll();
    Steps::drawScreen();
    Rendering::endFrame();
    drawTime = std::chrono::steady_clock::now() - began;
}

/// The steps around drawing run all the same, since some of them count passes.
void skipPicture() {
    drawTime = {};
    Steps::afterRender();
    Steps::drawScreen();
}

void finishFrame() {
    Stage::createPending();
    Stage::sweep();
    Scenes::applyChanges();
    Scheduler::sweep();
}

}  // namespace

void Engine::begin(int sceneIndex) {
    Scenes::load(sceneIndex);
    finishFrame();
}

void Engine::frame(float realSeconds, bool draw) {
    advanceClocks(realSeconds);
    InputFeed::beginFrame();
    Steps::start();
    Canvas::handleInput();
    runFixedSteps();
    Steps::frame();
    Scheduler::runDue();
    Animator::advanceAll();
    Steps::afterFrame();
    ParticleSystem::advanceAll();
    TrailRenderer::advanceAll();
    draw&& Rendering::hasDevice() ? drawPicture() : skipPicture();
    Scheduler::runEndOfFrame();
    if (onFrameEnd) onFrameEnd();
    finishFrame();
    Audio::advance();
}

void Engine::advanceClocks(float realSeconds) {
    ++Time::frame_;
    Time::realDelta_ = clamp(realSeconds, shortestFrame, longestFrame);
    Time::delta_ = Time::realDelta_ * Time::scale_;
    Time::realNow_ += Time::realDelta_;
    Time::now_ += Time::delta_;
}

void Engine::runFixedSteps() {
    // While the fixed steps run, Time::delta() gives them the fixed step; the frame's own value is
    // put back afterwards for everything that follows.
    const float frameDelta = std::exchange(Time::delta_, Time::fixedStep);
    // If the step were 0.02 and the frame 0.05, two steps would run and 0.01 would wait for the
    // next frame. At a time scale of 0 nothing is added, so no step runs.
    for (unstepped += frameDelta; unstepped >= Time::fixedStep; unstepped -= Time::fixedStep) {
        Steps::fixed();
        RigidBody::stepAll();
        Contacts::step();
    }
    Time::delta_ = frameDelta;
}

void Engine::pauseApplication(bool paused) { Steps::applicationPause(paused); }

void Engine::end() {
    Scenes::unloadAll();
    Stage::lasting().destroyNow();
    Scheduler::sweep();
    Stage::sweep();
}

double Engine::drawSeconds() { return drawTime.count(); }

}  // namespace lirrow
