/*
 * Runs the game's clock, pause, idle restart and scene loading. Each frame it reads the keys,
 * moves three time factors (base, temporary and pause) toward their targets and gives the engine
 * their product, then checks whether later scenes are due. The setters only store targets, which
 * the next frame starts to approach. The factors move in real time, because scaled time would slow
 * their own recovery. Scenes load in coroutines, so frames go on meanwhile.
 */
#include "core/flow/GameController.h"

#include "core/Utility.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/EarlyGame.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

using STAGE = CharacterManager::STAGE;

constexpr float fadeOutTime = 10, fadeInTime = 1;
constexpr float timeSaclePauseModSp = 2;
constexpr float coverFadeSpeed = 0.3f;

void approachInRealTime(float& value, float target, float speed) {
    // The value moves by at most one step and lands exactly on its target: toward 1 with a step of
    // 0.2, 0.5 becomes 0.7 and 0.9 becomes 1.
    const float step = speed * Time::realDelta();
    value = clamp(target, value - step, value + step);
}

Color tintOfFrameRate(int fps) {
    if (fps > 30) return white;
    if (fps > 25) return {0, 1, 1};
    if (fps > 20) return {0, 1, 0};
    if (fps > 15) return rgb(0xffeb04);
    return fps > 10 ? Color{1, 0.5, 0} : Color{1, 0, 0};
}

/// A chapter start may have brought the scene already.
Routine addSceneOnce(int index) {
    if (!Scenes::isLoadedOrLoading(index)) co_await Scenes::addAsync(index);
}

}  // namespace

void GameController::SetTimeScaleBase(float timeScale, float sp) {
    timeScaleBaseSet = timeScale;
    timeScaleBaseSp = sp;
}

// The first speed leads to the temporary scale, the second back to 1. The duration is in real
// seconds and includes the approach, so a slow first speed may not reach the scale in time.
void GameController::SetTimeScaleForTime2(float timeScale, float duration, float sp1, float sp2) {
    timeScaleTempModSet = timeScale;
    timeSacleTempDuration = duration;
    timeScaleTempSp = sp1;
    timeScaleTempSp2 = sp2;
}

void GameController::ToPause() {
    isPause = true;
    Application::host().keepScreenAwake(false);
}

void GameController::ToUnpuase() {
    isPause = false;
    Application::host().keepScreenAwake(true);
}

void GameController::ChangePuaseState() { isPause ? ToUnpuase() : ToPause(); }

void GameController::onCreate() { isInGame = true; }

void GameController::onStart() {
    Global::gameEnd = false;
    FadeEffect::FadeIn(3, ChapterStart::_TestLevel != ChapterStart::TESTINGLEVEL::NONE ? 1 : 0);
    autoRestartTimer = autoRestartTime;
    timeScaleBaseSet = timeScaleTempModSet = timeScalePauseMod = 1;
    ToUnpuase();
}

void GameController::onDisable() { timeScalePauseMod = 1; }

/// However the game is left, its pause or slow motion must not hold up the next scene.
void GameController::onDestroy() {
    isPause = false;
    Time::setScale(1);
}

void GameController::onApplicationPause(bool paused) {
    // Coming back does not resume the game; the player has to. If it is paused already, the
    // handler is not called again.
    if (!paused || isPause) return;
    if (onSentToBackground) onSentToBackground();
    ToPause();
    // The pause takes hold at once here instead of easing in over the next frames.
    timeScalePauseMod = 0;
}

void GameController::onFrame() {
    if (showFPS) countFrameRate();
    if (Input::held(Key::R) || (Input::held(Key::Pad8) && Input::held(Key::Pad9))) {
        Time::setScale(1);
        LoadLevelTransition::LoadLevel(LevelIndex::TITLE_SCREEN);
    }
    if (autoRestart && CharacterManager::gameStage != STAGE::END) restartWhenIdle();
    stepTimeScale();
    if (dynamicLoadingOn) DynamicLoading();
}

void GameController::countFrameRate() {
    constexpr int framesPerReading = 10;
    accumulatedTimeForFPSCount += Time::realDelta();
    if (++frameCount < framesPerReading) return;
    // Ten frames in 0.2 seconds read as 50 frames per second and 20 milliseconds.
    fps = roundToInt(framesPerReading / accumulatedTimeForFPSCount);
    const int milliseconds = roundToInt(1000 * accumulatedTimeForFPSCount / framesPerReading);
    FPSstring = format("   FPS = {}  deltaTime = {}", fps, milliseconds);
    frameCount = 0;
    accumulatedTimeForFPSCount = 0;
}

void GameController::onDrawScreen() {
    if (!showFPS) return;
    TextStyle style = waterMarkSkin;
    style.color = style.color * tintOfFrameRate(fps);
    Screen::drawText(Screen::whole(), FPSstring, style);
}

// The timer counts real seconds without input. Below zero the fade-out starts, and the timer runs
// on to minus the fade time before the splash screen loads as a demo. A key held before then
// refills the timer and turns the fade back.
void GameController::restartWhenIdle() {
    autoRestartTimer -= Time::realDelta();
    if (Input::anyHeld()) {
        autoRestartTimer = autoRestartTime;
        if (std::exchange(isFadingOut, false)) FadeEffect::FadeOutReverse(fadeInTime, 0);
    }
    // Exchanging the flag starts the fade once, not again on each frame below zero.
    if (autoRestartTimer < 0 && !std::exchange(isFadingOut, true)) FadeEffect::FadeOut(fadeOutTime, 0);
    if (autoRestartTimer < -fadeOutTime) {
        Scenes::load(LevelIndex::SPLASH_SCREEN);
        Demo::AIDemoing = true;
    }
}

void GameController::stepTimeScale() {
    if (Input::wentDown(Key::Escape) || Input::wentDown(Key::Pad12)) ChangePuaseState();
    approachInRealTime(timeScalePauseMod, isPause ? 0 : 1, timeSaclePauseModSp);
    approachInRealTime(timeScaleBase, timeScaleBaseSet, timeScaleBaseSp);
    if (timeSacleTempDuration > 0) {
        timeSacleTempDuration -= Time::realDelta();
        approachInRealTime(timeScaleTempMod, timeScaleTempModSet, timeScaleTempSp);
    } else {
        approachInRealTime(timeScaleTempMod, 1, timeScaleTempSp2);
    }
    // The factors multiply, so a temporary 0.5 on a base of 0.5 runs at 0.25. Even a full pause is
    // held at PAUSE_TIMESCALE, not below.
    Time::setScale(std::max(timeScaleBase * timeScaleTempMod * timeScalePauseMod, PAUSE_TIMESCALE));
}

void GameController::DynamicLoading() {
    const STAGE stage = CharacterManager::gameStage;
    // The stage is tested first, so the flag is set only in III, and only the first such frame
    // starts the load.
    if (stage == STAGE::III && !std::exchange(level4Loaded, true)) start(loadSpeedingScene());
    if (level5Loaded || (stage != STAGE::IV && stage != STAGE::V)) return;
    // Tested anew each frame until the camera has passed the mark; after that the early return
    // above keeps the load from starting twice.
    level5Loaded = Utility::CamTr()->z() > Lv5LoadingMark->z();
    if (level5Loaded) start(loadLateScenes());
}

Routine GameController::loadSpeedingScene() {
    co_await Scenes::releaseUnusedAssets();
    co_await addSceneOnce(LevelIndex::SPEEDING);
}

Routine GameController::loadLateScenes() {
    co_await Scenes::releaseUnusedAssets();
    // Value and target are set together so that time stops at once: the target alone would ease
    // down, and the value alone would be drawn back up.
    timeScaleBase = timeScaleBaseSet = 0;
    co_await addSceneOnce(LevelIndex::SNOW);
    co_await addSceneOnce(LevelIndex::METEOR);
    co_await addSceneOnce(LevelIndex::ENDING);
    timeScaleBase = timeScaleBaseSet = 1;
    // Comes after the clock is restored, since the cover fades in game time.
    co_await liftCover();
}

Routine GameController::liftCover() {
    const auto cover = lv5LoadingParentTr->getAllInChildren<SpriteRenderer>();
    // The first sprite decides when the fade ends for all, so there must be at least one. From
    // full alpha, 0.3 per second takes about 3.3 seconds.
    while (cover.at(0)->color.a > 0) {
        for (const auto sprite : cover) sprite->color.a -= coverFadeSpeed * Time::delta();
        co_await nextFrame();
    }
    lv5LoadingParentTr->destroy();
}

}  // namespace lirrow
