#pragma once

#include <array>
#include <vector>

#include "core/pair/Countdown.h"
#include "engine/math/Curve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Find.h"

namespace lirrow {

class CameraAttractor;
class CameraRepulsor;

/// Keeps both stars in view from above: follows a focus between them, rises as they part, and takes directions.
/// It eases toward the focus and zoom of the frame before.
class CameraManager : public Behaviour, public OnePerScene<CameraManager> {
public:
    enum class STATE { NONE, TODIRECTED, DIRECTED, TONONE };
    enum class STAGE {
        OUTSIDE,  ///< star A has not yet fallen into view
        SOLO,
        TOGETHER,
    };
    using Timer = Countdown;

    static constexpr float zoomInRatioDefualt = 0.6f, zoomOutRatioDefualt = 1.8f;

    float setUpYPos = 100;
    Curve endCurveZ, endCurveY;  ///< the ending's look ahead and rise, 0 to 1, over its progress

    static inline STATE myCenteringState = STATE::NONE, myZoomState = STATE::NONE;
    static inline Vec3 targetedFocus;
    static inline Vec3 defualtFocus;  ///< before attractors and repulsors
    static inline float zoomRatio = 1;
    static inline float cameraShakeIntensity = 0;

    // Directions hold for so many seconds of game time.
    static void Zoom(float time, float ratio);
    static void ZoomIn(float time) { Zoom(time, zoomInRatioDefualt); }
    static void ZoomOut(float time) { Zoom(time, zoomOutRatioDefualt); }
    static void ReCentering(float time, Vec3 pos);
    static void TiltX(float angleX, float rate);
    /// Dies away in real time. A shake weaker than the running one is ignored.
    static void Shake(float time, float intensity);

    /// The frame's work. The pair calls it, before the stars move.
    void CameraUpdate();
    /// Puts the camera over star A at once.
    void SetUpCamera();
    void SetUpAttratorAndRepulsor();
    static bool IsZoomingOut();

private:
    /// The motion along one axis. After a reset it keeps its old speed for a while.
    struct Axis {
        void ease(float currentPos, float targetPos, float rate);
        void reset(float position);

        float _actualLerpRate;
        float currentSp = 0, oldSp = 0, oldPos = 0;
        Timer apporachTimer{2};
    };

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onAfterFrame() override;

    void placeOver(float focusZ);
    void stepStage();
    void enter(STAGE stage);
    void stepCentering();
    void centerAutomatically();
    Vec3 focusOnStars();
    Vec3 attractorOffset() const;
    void stepZoom();
    void zoomAutomatically();
    void tilt();
    void moveToward(Vec3 targetPos);
    void shake();
    void resetAxes(std::initializer_list<int> which);

    static constexpr int x = 0, y = 1, z = 2;
    static constexpr Vec3 lerpRate{5, 0.5, 5};

    static inline Timer ReCenteringTimer, zoomTimer;
    static inline float tiltAngleXTarget = 0, tiltXlerpRate = 0.1f;
    static inline float cameraShakeReduceSpeed = 0;

    Ref<Object> aTr, bTr;
    STAGE myStage = STAGE::OUTSIDE;
    std::vector<Ref<Object>> attractorGOs, repulsorGOs;
    std::vector<Ref<CameraAttractor>> attractorScripts;
    std::vector<Ref<CameraRepulsor>> repulsorScripts;
    std::array<Axis, 3> axes{{{lerpRate.x}, {lerpRate.y}, {lerpRate.z}}};
    bool cameraSetUp = false;
    float zOffSet = 0.6f;
    float aTobRatio = 1, aTobRatioSet = 0.5f;  ///< star A's weight in the focus
    float tiltAngleX = 0, shakeTiltingAngleX = 0, shakeTiltingAngleY = 0;
};

}  // namespace lirrow
