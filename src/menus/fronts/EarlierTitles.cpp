/*
 * Plays two title sequences that end by loading the next scene in the build order. The first is a
 * state machine: each state runs every frame until its time is up, and then enters the next. The
 * second is a routine that waits between its steps, while its frame method moves the camera and,
 * once isFalling is set, the star.
 */
#include "menus/fronts/EarlierTitles.h"

#include "core/Utility.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Application.h"
#include "menus/fronts/StartScreens.h"

namespace lirrow {
namespace {

int nextScene() { return Scenes::current() + 1; }

AudioSource& cameraMusic() { return Utility::CamTr()->get<AudioSource>(); }

// Covers a share of the remaining distance each frame: at a rate of 1 and a frame of 0.02 seconds,
// 2 percent of it.
void easeCameraTo(Vec3 goal, float lerpRate) {
    Object& camera = Utility::CamTr();
    camera.setPosition(lerp(camera.position(), goal, lerpRate * Time::delta()));
}

/// Returns whether any of them still shows.
bool fadeAll(const std::vector<Ref<SpriteRenderer>>& sprites, float speed) {
    // All sprites are stepped before any is tested, so they fade together. An empty list counts as
    // faded.
    for (SpriteRenderer& sprite : sprites) Utility::Approach(sprite.color.a, 0, speed);
    return std::ranges::any_of(sprites, [](const SpriteRenderer& sprite) { return sprite.color.a > 0; });
}

}  // namespace

void TitleScreenManager_2::onFrame() {
    Application::host().showCursor(false);
    if (Input::wentDown(Key::Escape)) Application::quit();

    timer += Time::delta();
    switch (myState) {
        case STATE::NONE:
            if (Input::anyHeld()) Enter(STATE::FADE);
            break;
        case STATE::FADE: Darken(); break;
        case STATE::ZOOMIN: ZoomIn(); break;
        case STATE::FALL: Fall(); break;
    }
    Utility::SetAlpha(blackOverlay, overlayAlpha);
}

// The timer restarts here, so the lengths and times of each state count from its own beginning.
void TitleScreenManager_2::Enter(STATE state) {
    myState = state;
    timer = 0;
}

void TitleScreenManager_2::EaseCamera() const { easeCameraTo({0, cameraHeight, aTr->z()}, lerpRate); }

void TitleScreenManager_2::Darken() {
    Utility::LerpApproach(overlayAlpha, 0.5f, 0.5f);
    EaseCamera();
    if (timer > fadeLength) Enter(STATE::ZOOMIN);
}

void TitleScreenManager_2::ZoomIn() {
    fadeAll(fadingSprites, 0.1f);
    // The rate grows while the camera is easing, so it closes in faster and faster.
    Utility::Approach(lerpRate, 0.3f, 0.2f);
    EaseCamera();
    if (timer > zoomLength) Enter(STATE::FALL);
}

void TitleScreenManager_2::Fall() {
    constexpr float hop = 10, gravity = 35;
    // The first second builds up a speed of about 10 upward. Gravity then uses that up in roughly
    // 0.3 seconds, and the star falls.
    zSpeed += (timer < hopLength ? hop : -gravity) * Time::delta();
    aTr->move(zAxis * zSpeed * Time::delta());
    easeCameraTo({aTr->x(), Utility::CamTr()->y(), aTr->z()}, 1);

    if (timer > fadeOutAt) {
        FadeEffect::FadeOut(2, 0);
        lowerMusic(cameraMusic());
    }
    if (timer > leaveAt) Scenes::load(nextScene());
}

void TitleScreenManager_3::onCreate() { GameController::isInGame = false; }

void TitleScreenManager_3::onStart() {
    Scenes::releaseUnusedAssets();
    Time::setScale(1);
    // A fast start never looks up the star, which is why onFrame must also return early for it.
    // The choice has to be made before this runs.
    if (startFast) return;

    starTr = getObject("CharTitle");
    starTr->getInChildren<ParticleSystem>().emitting = false;
    Application::host().showCursor(false);
    Application::host().lockCursor(true);
}

void TitleScreenManager_3::Activate() {
    // The exchange lets only the first call start a sequence, however often the menu calls this.
    if (!std::exchange(gameStarted, true)) start(startFast ? StartFast() : FullAnimation());
}

void TitleScreenManager_3::onFrame() {
    if (Input::wentDown(Key::Escape)) Application::quit();
    if (!gameStarted || startFast) return;

    if (isFalling) {
        constexpr float fastestFall = -30, gravity = 4;
        Utility::Approach(zSpeed, fastestFall, gravity);
        Utility::Approach(lerpRate, 2, 0.1f);
        starTr->move(zAxis * zSpeed * Time::delta());
    }
    easeCameraTo({0, cameraHeight, starTr->z()}, lerpRate);
}

Routine TitleScreenManager_3::StartFast() {
    co_await FadeOut();
    Scenes::releaseUnusedAssets();
    ReadLists();
    Scenes::load(nextScene());
}

Routine TitleScreenManager_3::FullAnimation() {
    co_await seconds(secondsBeforeFade);
    while (fadeAll(starSprites, 0.2f)) co_await nextFrame();

    // Sets the star's particles going and hands its movement to onFrame, which carries on during
    // the waits below.
    starTr->getInChildren<ParticleSystem>().emitting = isFalling = true;
    co_await seconds(fallLength);
    co_await FadeOut();
    Scenes::loadAsync(nextScene());
}

Routine TitleScreenManager_3::FadeOut() {
    FadeEffect::FadeOut(fadeOutTime, 0);
    // The music fades in a routine of its own, beside the picture, and the wait below gives the
    // picture its full time before the caller goes on to load.
    start(fadeMusic(cameraMusic()));
    co_await seconds(fadeOutTime);
}

}  // namespace lirrow
