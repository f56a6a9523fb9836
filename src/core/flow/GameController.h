#pragma once

#include <functional>
#include <string>

#include "engine/render/TextStyle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Find.h"

namespace lirrow {

/// Owns the time scale and the pause, restarts the game, and streams in the later chapters.
class GameController : public Behaviour, public OnePerScene<GameController> {
public:
    static constexpr float PAUSE_TIMESCALE = 0.000001f;  ///< time never quite stops

    bool autoRestart = false;  ///< a game that nobody plays fades out and starts the attract demo
    float autoRestartTime = 90;
    bool showFPS = false;
    TextStyle waterMarkSkin{.size = 20, .align = Align::TopLeft};
    bool dynamicLoadingOn = true;
    Ref<Object> Lv5LoadingMark;      ///< the late chapters load when the camera passes it
    Ref<Object> lv5LoadingParentTr;  ///< holds the white cover that hides their loading

    static inline bool isInGame = false, isPause = false;
    static inline float timeScalePauseMod = 1;
    /// Called when a running game is about to pause because the player has left it.
    static inline std::function<void()> onSentToBackground;

    // Speeds and durations are in real time.
    static void SetTimeScaleBase(float timeScale, float sp);
    /// A further factor for a while: approached at `sp1`, and left again at `sp2`.
    static void SetTimeScaleForTime2(float timeScale, float duration, float sp1, float sp2);
    static void ToPause();
    static void ToUnpuase();
    static void ChangePuaseState();

    const std::string& frameRateText() const { return FPSstring; }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;
    void onDrawScreen() override;
    void onApplicationPause(bool paused) override;

    void countFrameRate();
    void restartWhenIdle();
    void stepTimeScale();
    void DynamicLoading();
    Routine loadSpeedingScene();
    Routine loadLateScenes();
    Routine liftCover();

    static inline float timeScaleBaseSet = 1, timeScaleBaseSp = 0;
    static inline float timeScaleTempModSet = 1, timeSacleTempDuration = 0, timeScaleTempSp = 0, timeScaleTempSp2 = 0;

    float timeScaleBase = 1, timeScaleTempMod = 1;
    float autoRestartTimer = 0;
    bool isFadingOut = false;
    bool level4Loaded = false, level5Loaded = false;
    std::string FPSstring;
    int frameCount = 0, fps = 0;
    float accumulatedTimeForFPSCount = 0;
};

}  // namespace lirrow
