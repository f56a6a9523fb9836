#pragma once

#include "core/pool/PoolManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

/// A snow star that circles a moving centre. It rises and lifts the pair in the quiet snow, and falls in chapter VI
/// until a star saves it. Whatever its set-up does not name carries over from one use to the next.
class SnowStarAI : public PoolObject {
public:
    enum class STATE { NONE, TO_LIFT, LIFT, RISING, FALL };

    STATE myState = STATE::NONE;

    void OnObjectReuse() override { SetUp(); }
    void SetupRisingStar();
    void SetupFallingStar();
    /// Steers its centre toward an x.
    void TargetXPos(float targetXPos, float lerpRate, float ac);
    void TargetXPos(const Object& targetTr, float lerpRate, float ac) { TargetXPos(targetTr.x(), lerpRate, ac); }

private:
    void onCreate() override;
    void onStart() override { SetUp(); }
    void onFrame() override;
    void SetUp();

    void StateStep();
    void LightUpToLift();
    void Lift();
    void Rise();
    void PickUp();
    void RiseMotion();
    void LeaveWhenFarAhead();
    void Fall();

    void LiftThePair();
    void Circle();
    void Paint();

    static constexpr float LIGHT_ALPHA_MAX = 0.4f, struggleHeightRange = 10;
    static constexpr float PLAYER_LIFT_SP_MAX = 10, PLAYER_LIFT_SP_AC = 20, PLAYER_LIFT_SP_DE = 10;
    static constexpr float LIFT_FOLLOW_OFFSET = 3, LIFT_FOLLOW_LERP = 1, SWITCH_FOLLOW_TARGET_TIME = 0.2f;
    static constexpr float LIFT_MINIMAL_TIME = 2, LIFT_MINIMAL_TIME_FROM_FALL = 0.5f;
    static constexpr float pickUpRange = 30, saveRange = 15;
    static constexpr float deepestLifting = -20, deepestSaved = -30;  ///< a y; below it, it is only scenery

    Vec3 rotateCenterPos;
    float rotateRange = 1, rotatePhi = 0, rotateSp = 0, risingRsp = 0.01f;
    float xSp = 0, upSp = 1, upSpMax = 1, risingSpeed = 0, fallingSpMod = 1;
    float playerLiftSp = 0, liftMinimalTimer = 0;
    float switchFollowTargetTimer = 1, risingFollowTimer = 10;
    float snowPillarTopZPos = 0;
    bool isFollowingA = false, risingFollowing = false, isSavedFromFalling = false;
    Ref<Object> risingFollowingTargetTr;

    float lightAlpha = 0, bodyAlpah = 1;
    Color blueTrailColor = white, fallingColor;
    Ref<ParticleSystem> blueTrail;
    Ref<SpriteRenderer> lightRdr, lightCoreRdr, shapeRdr, coreRdr;
};

}  // namespace lirrow
