/*
 * Separate trial behaviours that share no state: a pointer follower, beams and streams of energy,
 * a cleared picture and a screen grab.
 */
#include "legacy/prototypes/DeveloperTests.h"

#include "chapters/light/city/SubLevels.h"
#include "core/Utility.h"
#include "core/effects/EmitEnergyFlow.h"
#include "engine/input/Input.h"

namespace lirrow {

void Prototype_2::onFrame() {
    object().setY(0);
    const Vec3 pointed = Utility::cam()->screenToWorld({Input::pointer().x, Input::pointer().y, 0});
    object().setPosition(lerp(object().position(), {pointed.x, 0, pointed.z}, Time::delta()));
}

Routine TestArchitectureBeam::ShootBeam() {
    const Ref<Level3SublevelManager> buildingScript = object().parent().get<Level3SublevelManager>();
    while (!buildingScript->SublevelActivated) co_await nextFrame();
    // `count` is a member and ends at 0, so the five rounds, a second apart, are sent once per
    // object.
    for (; count > 0; --count) {
        for (const auto building : nextBuildings) EmitEnergyFlow::Emit(object(), building, 135, 15, 1, 1);
        co_await seconds(1);
    }
}

void TestEraser::onStart() {
    constexpr int size = 128;
    Pixels clear(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) clear.set(x, y, white.withAlpha(0));
    }
    object().get<Renderer>().material.picture = Picture(std::move(clear));
}

void TestSaveImage::onFrame() {
    if (Input::wentDown(Key::P)) grab = true;
    if (!display) return;
    auto& sprite = mytester->get<SpriteRenderer>();
    sprite.setPicture(display);
    sprite.size = display.size() / pixelsPerUnit;
    sprite.pivot = {0.5, 0.5};
}

void TestSaveImage::onAfterRender() {
    // The key only sets a flag, because the picture can be taken only after the camera has
    // rendered. The exchange clears it, so one press gives one grab.
    if (!std::exchange(grab, false)) return;
    Log::info("grabbed");
    display = Picture(object().get<Camera>().capture());
}

void EndingTest::onFrame() {
    if (timer < 0) {
        EmitEnergyFlow::Emit(*aTr, bTr, 35, 1, 1, 1);
        timer = interval;
    } else {
        timer -= Time::delta();
    }
    // Both stars get the same step, so they sway together and the gap that the stream crosses
    // stays as it was.
    for (const auto star : {aTr, bTr}) star->move(Vec3{std::sin(Time::now()), 0, 1} * (speed * Time::delta()));
}

}  // namespace lirrow
