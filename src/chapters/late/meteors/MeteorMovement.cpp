/*
 * Carries a meteor from waiting through its fall to its end, and settles what a touch with either
 * star does. Once a frame Controller either starts a fall that is due, or moves the meteor and
 * checks whether it has dropped out of range, to start over, return to its pool or be destroyed. A
 * touch that counts leads through strike or BreakMeteor to HitEffect, which closes the meteor to
 * further touches until FallSetup. A broken one goes on falling, untouchable, until the same range
 * check removes it.
 */
#include "chapters/late/meteors/MeteorMovement.h"

#include "chapters/late/meteors/RandomSprite.h"
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/pair/CharacterManager.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

using STAGE = CharacterManager::STAGE;
using LV6STAGE = CharacterManager::LV6STAGE;

void StarMovement::Moving() {
    DirectionManager();
    SpeedManger();
    object().move(direction.normalized() * (speed * Time::delta()));
}

void StarMovement::DirectionManager() { Utility::LerpApproach(direction, targetDirection, directionLerpRate); }

// The last step may overshoot speedMax, and the next frame sets it back. With the defaults the
// limit is reached from rest in one second.
void StarMovement::SpeedManger() { speed = speed < speedMax ? speed + ac * Time::delta() : speedMax; }

void MeteorMovement::launch(float lean, float fallSpeed) {
    fallingDirectionOffSet = lean;
    fallingSpeedSet = fallSpeed;
    autoRespawn = false;
}

void MeteorMovement::OnObjectReuse() {
    myState = STATE::NONE;
    if (broken) setWhole(true);
    object().getInChildren<RandomSprite>().ReApearImediately();
}

void MeteorMovement::onStart() {
    startHeight = object().z();
    // A y below zero lengthens the distance: at y = -50 a triggerheight of 200 becomes 250.
    // hasFallenPast adds the same y on its own.
    triggerheight -= object().y();
    createDustPools(breakdownShredTr);
}

void MeteorMovement::Controller() {
    const STAGE stage = CharacterManager::gameStage;
    if (myState == STATE::NONE) {
        // A launched meteor skips the distance test, but still waits for stage VI.
        const bool isDue = !autoRespawn || Utility::CamTr()->z() > startHeight - triggerheight;
        if (isDue && stage >= STAGE::VI) FallSetup();
        return;
    }
    Moving();
    const bool fallsAgain = autoRespawn && stage != STAGE::END;
    if (myState == STATE::FALLING) fallsAgain ? Respawn() : AutoDestroy();
}

void MeteorMovement::SpeedManger() {
    if (myState == STATE::FALLING) speed = fallingSpeed;
    if (myState == STATE::RISING) StarMovement::SpeedManger();
}

void MeteorMovement::FallSetup() {
    myState = STATE::FALLING;
    ResetDirection();
    fallingSpeed = fallingSpeedSet * Random::play.between(1 - fallingSpeedSetRandomMod, 1 + fallingSpeedSetRandomMod);
    hasHitOnce = false;
    object().setRotation(Rotation::looking(direction));
}

void MeteorMovement::ResetDirection() {
    const Range lean{-fallingDirectionRandomRange, fallingDirectionRandomRange};
    const float inDepth = isCrumble ? Random::play.in(lean) : 0;
    // Both are set alike, so the easing in DirectionManager has nothing to turn and the meteor
    // flies straight.
    direction = targetDirection = {fallingDirectionOffSet + Random::play.in(lean), inDepth, -1};
}

bool MeteorMovement::hasFallenPast(float range) const {
    return object().z() < Utility::CamTr()->z() - range + object().y();
}

void MeteorMovement::Respawn() {
    if (!hasFallenPast(fallOutHeight)) return;
    // Only OnObjectReuse makes a broken meteor whole again, so one that would start over ends here
    // instead.
    if (broken) return object().destroy();

    const Vec3 camera = Utility::CamTr()->position();
    const float spread = camera.y + xPosRandomRange;
    // With startHeight 500 and triggerheight 200, a camera at 400 puts it at 600, due at once. A
    // camera that has sunk to 250 puts it back at 500, where it waits until the camera passes 300.
    object().setPosition({camera.x + Random::play.between(-spread, spread), object().y(),
                          std::max(startHeight, camera.z + triggerheight)});
    myState = STATE::NONE;
}

void MeteorMovement::AutoDestroy() {
    if (!hasFallenPast(deathRange)) return;
    const bool isPooled = poolKey != 0;  // a building's crumble is not
    // In stage END a meteor with autoRespawn set comes here too, and is destroyed even if it has a
    // pool key.
    isPooled && !autoRespawn ? DisableSelf() : object().destroy();
}

void MeteorMovement::onTriggerEnter(Object& other) {
    if (hasHitOnce) return;
    // The point lies on the line from the star's centre to the meteor's. For a star at the origin
    // and a meteor 10 above it, the default range of 3 gives a point 3 above the star.
    hitPos = other.position() + (object().position() - other.position()).normalized() * crumbleOriginOffSetRange;
    if (other.layer == starALayer) touchStarA();
    if (other.layer != starBLayer) return;
    if (breaksOn(other)) return BreakMeteor();
    playStrike();
    strike(b);
}

// Outside the revival a harmless touch never reaches HitEffect, so hasHitOnce stays false and a
// later touch is handled again.
void MeteorMovement::touchStarA() {
    if (CharacterManager::Lv6Stage != LV6STAGE::DEATH) playStrike();
    if (CharacterManager::Lv6Stage == LV6STAGE::REVIVE) {
        BreakMeteor();
        CameraManager::Shake(1, 1);
        CharacterManager::DampenABrightness();
        CharacterManager::PlayerSpeedReduce(isLargeMeteor ? -15 : -8);
    } else if (!isHarmless()) {
        strike(a);
    }
}

void MeteorMovement::strike(int star) {
    // While the other star is already hit, this one takes no hit of its own, though the burst and
    // the shake still follow.
    if (!CharacterManager::isHit[star == a ? b : a]) CharacterManager::HitStart(star);
    HitEffect(hitPos, 1, 1);
    CameraManager::Shake(1, 2);
}

void MeteorMovement::HitEffect(Vec3 at, float size, float intensity) {
    for (int left = crumbleTr ? crumbleCount(intensity) : 0; left > 0; --left) {
        const auto crumble =
            PoolManager::instance().ReuseObject(crumbleTr, scatteredAround(at, crumbleOriginOffSetRange));
        if (!crumble) break;
        crumble->setLocalScale(Random::play.between(0.8f, 1.5f) * size);
        // The crumbles inherit the direction from before the impact, so ResetDirection must come
        // after this loop. A direction of {1, 0, -1} gives them a lean of about 0.71.
        crumble->get<MeteorMovement>().launch(direction.normalized().x, fallingSpeedSet);
    }
    CameraManager::ZoomOut(3);
    hasHitOnce = true;
    ResetDirection();
}

void MeteorMovement::BreakMeteor() {
    // One burst of double-sized crumbles, then one of higher intensity. The first call also picks
    // a new direction, so the second burst leans by that one.
    HitEffect(hitPos, 2, 1);
    HitEffect(hitPos, 1, 2);
    fadeAway(object());
    setWhole(false);
    broken = true;
    CreateDust(object().position());
    if (isLargeMeteor) CreateDust(object().position());
}

void MeteorMovement::CreateDust(Vec3 pos) {
    throwDust(breakdownShredTr, pos, isLargeMeteor ? object().worldScale() : Vec3::all(0.5f));
}

void MeteorMovement::setWhole(bool whole) {
    setTouchable(object(), whole);
    object().child("ParticleTrail").get<ParticleSystem>().emitting = whole;
}

}  // namespace lirrow
