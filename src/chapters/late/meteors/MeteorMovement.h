#pragma once

#include "chapters/late/meteors/Stone.h"

namespace lirrow {

/// Moves along a direction that eases toward a target, at a speed that grows to a limit.
class StarMovement : public PoolObject {
public:
    Vec3 targetDirection, direction;
    float directionLerpRate = 1.2f;
    float speedMax = 50, speed = 0, ac = 50;

protected:
    virtual void Controller() { Moving(); }
    virtual void Moving();
    virtual void DirectionManager();
    virtual void SpeedManger();

private:
    void onFrame() final { Controller(); }
};

/// A falling meteor. One that the scene placed falls again and again; any other falls once.
class MeteorMovement : public StarMovement, public Stone {
public:
    enum class STATE { NONE, FALLING, RISING };

    STATE myState = STATE::NONE;
    bool autoRespawn = true;
    /// Distances from the camera in z: where it sets out, where it starts over, and where it is gone for good.
    /// Its depth adds to each.
    float triggerheight = 200, fallOutHeight = 200, deathRange = 200;
    float fallingSpeedSet = 10, fallingSpeedSetRandomMod = 0.25f;
    float fallingDirectionOffSet = 0, fallingDirectionRandomRange = 0.2f;  ///< the sideways lean, per unit fallen
    bool isCrumble = false;                                                ///< also leans in depth
    bool isLargeMeteor = false;
    Template breakdownShredTr;
    float crumbleOriginOffSetRange = 3;

    /// For whoever takes one from a pool: it is to fall at once, and once only.
    void launch(float lean, float fallSpeed);
    void OnObjectReuse() override;

private:
    void onStart() override;
    void onTriggerEnter(Object& other) override;
    void Controller() override;
    void SpeedManger() override;

    void FallSetup();
    void ResetDirection();
    bool hasFallenPast(float range) const;
    void Respawn();
    void AutoDestroy();

    void touchStarA();
    void strike(int star);
    void HitEffect(Vec3 at, float size, float intensity);
    void BreakMeteor();
    void CreateDust(Vec3 pos);
    void setWhole(bool whole);

    static constexpr float xPosRandomRange = 40;
    float startHeight = 0, fallingSpeed = 0;
    bool hasHitOnce = false, broken = false;
    Vec3 hitPos;
};

}  // namespace lirrow
