/*
 * Takes a star through its life: it waits or falls, charges, flies to star A and then star B, and
 * rises to its destination, where it fades and is destroyed. `onFrame` calls the subclass's `Act`,
 * which calls `RunState`; the state methods decide when to move on and call the virtual hooks that
 * the kinds of star override. Flight and fall both go through `Moving`, so heading and speed carry
 * over from one state to the next.
 */
#include "chapters/light/charged_stars/ChargedStar.h"

#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/network/LightStar.h"
#include "core/Utility.h"
#include "core/audio/AudioContainer.h"
#include "core/flow/GameController.h"

namespace lirrow {

void ChargedStar::onStart() {
    ResetFallingSpeedAndDirection();
    if (!HasPair()) Log::warning("The playerTr of FallenStarRecharge is not assigned!");
    myState = STATE::NONE;
    brightness = startBrightness;
    trail = object().get<ParticleSystem>();
    shortTrail = object().child("ShortTrail").get<ParticleSystem>();
    spark = object().child("Spark").get<ParticleSystem>();
    sphereSpark = object().child("Sphere_spark").get<ParticleSystem>();
}

void ChargedStar::onFrame() {
    if (HasPair()) Act();
    Vibrant();
}

void ChargedStar::RunState() {
    switch (myState) {
        case STATE::NONE: return State_None();
        case STATE::FALLING: return State_Falling();
        case STATE::RECHARGING: return State_Recharging();
        case STATE::FOLLOWING_1: return State_Following_1();
        case STATE::FOLLOWING_2: return State_Following_2();
        case STATE::RISING: return Sate_Rising();
    }
}

void ChargedStar::State_None() {
    AwaitCharge();
    // Tested after `AwaitCharge`, so a falling star drops once star B is less than 80 below it,
    // even if the pair has just charged it.
    if (isFalling && playerTr[b]->z() > object().z() - fallOutRange) myState = STATE::FALLING;
}

void ChargedStar::AwaitCharge() {
    if (IsPairNear()) ToRecharging();
}

void ChargedStar::State_Falling() {
    Falling();
    MeetPair();
    if (object().z() < playerTr[b]->z() - fallOutRange) ResetFallingStar();
}

void ChargedStar::Falling() { FallToward(-zAxis); }

// Heading and speed are set afresh in each frame, so the changes `Moving` makes to them don't
// build up and the star keeps its own slant.
void ChargedStar::FallToward(Vec3 heading) {
    direction_target = heading;
    direction_current = fallingDirection;
    speed = fallingSpeed;
    Moving();
}

// A star 80 below star B is put 160 higher, so about 80 above it, and within 40 of the pair's
// middle.
void ChargedStar::ResetFallingStar() {
    const float middle = (playerTr[a]->x() + playerTr[b]->x()) / 2;
    const float x = middle + Random::play.between(-xPosRandomRange, xPosRandomRange);
    object().setPosition({x, object().y(), object().z() + 2 * fallOutRange});
    ResetFallingSpeedAndDirection();
}

void ChargedStar::ResetFallingSpeedAndDirection() {
    fallingDirection = {Random::play.between(-fallingDirectionRandomRange, fallingDirectionRandomRange), 0, -1};
    fallingSpeed = fallingSpeedSet * Random::play.between(1 - fallingSpeedSetRandomMod, 1 + fallingSpeedSetRandomMod);
}

void ChargedStar::ToRecharging() {
    myState = STATE::RECHARGING;
    sphereSpark->emitting = true;
    rechargingTimer = rechargingTime;
}

void ChargedStar::State_Recharging() {
    if (IsCharged()) {
        TakeOff();
    } else {
        BrightenWithCharge();
        rechargingTimer -= Time::delta();
    }
    if (!isFalling) return;
    // The whole charge takes off `fallingSpeedSet`, so a star that fell at just that speed has
    // about stopped by the end. `Falling` also runs in the frame of `TakeOff` and hands its
    // heading and speed to the flight.
    fallingSpeed -= fallingSpeedSet / rechargingTime * Time::delta();
    Falling();
}

void ChargedStar::BrightenWithCharge() {
    // Half a second into the charge this gives 0.1 + 0.5 * 0.9 / 1 = 0.55.
    brightness =
        startBrightness + (rechargingTime - rechargingTimer) * (endBrightness - startBrightness) / rechargingTime;
}

void ChargedStar::TakeOff() {
    myState = RisesAtOnce() ? STATE::RISING : STATE::FOLLOWING_1;
    shortTrail->emitting = trail->emitting = spark->emitting = true;
    followingTimer = minFollowingTime;
}

// The timer is filled again for star B, so even if the two are side by side the star flies about
// half a second toward each.
void ChargedStar::State_Following_1() {
    if (Follow(a)) {
        myState = STATE::FOLLOWING_2;
        followingTimer = minFollowingTime;
        EndHit();
    }
    followingTimer -= Time::delta();
}

void ChargedStar::State_Following_2() {
    if (Follow(b)) CaughtBoth();
    followingTimer -= Time::delta();
}

/// True once that star is caught.
bool ChargedStar::Follow(int star) {
    direction_target = playerTr[star]->position() - object().position();
    Moving();
    return IsWithin(star, catchUpRange) && followingTimer <= 0;
}

void ChargedStar::CaughtBoth() {
    myState = STATE::RISING;
    speedMax = speedMax_Rising;
    // A star without a destination goes on rising with the strength of this last pull.
    followingEndSpeedMod = direction_current.length();
    EndHit();
}

void ChargedStar::Sate_Rising() {
    if (destinationTr) {
        const Vec3 way = destinationTr->position() - object().position();
        direction_target = way * 0.5f;
        // This can hold in many frames before the star is destroyed, so `LightDestination` and its
        // overrides must bear being called again.
        if (way.length() < igniteConstellationRange || object().y() < arrivalFloor) {
            LightDestination();
            disappear = true;
            SetEmitting(false);
        }
    } else {
        direction_target = zAxis * followingEndSpeedMod;
    }
    if (disappear) Disappear();
    Moving();
}

void ChargedStar::LightDestination() {
    IgnitePuzzleStar();
    LightStar::Wake(destinationTr);
}

void ChargedStar::IgnitePuzzleStar() {
    if (const auto puzzleStar = destinationTr->find<constellationPuzzleStar>()) puzzleStar->isIgnited = true;
}

void ChargedStar::Disappear() {
    disappearTimer -= Time::delta();
    brightness -= disappearBrightnessReduceRate * Time::delta();
    if (disappearTimer < 0) object().destroy();
}

// `speed` multiplies the pull, and the cap is on their product: a pull of 20 at speed 3 makes 60,
// over 50, so the speed drops to 2.5. A pull of 0 can't reach the division, as its product never
// passes the cap.
void ChargedStar::Moving() {
    Utility::LerpApproach(direction_current, direction_target, directionLerpRate);
    const float pull = direction_current.length();
    if (pull * speed < speedMax) speed += acc * Time::delta();
    if (pull * speed > speedMax) speed = speedMax / pull;
    object().move(direction_current * speed * Time::delta());
}

void ChargedStar::UpBoost() {
    const bool isFlying = myState >= STATE::FOLLOWING_1;
    // `Boost` comes last because it also ends the hit, which must happen only when the star is
    // flying and both stars are near. The comparison needs the flying states to stay last in
    // `STATE`.
    const bool boosts = isFlying && IsWithin(a, upBoostRange) && IsWithin(b, upBoostRange) && Boost();
    // The lift takes one second to build up fully and as long to ebb, so the pair still drifts up
    // for a moment after the boost ends.
    upSpeedBoost =
        clamp(upSpeedBoost + (boosts ? upSpeedBoostAc : -upSpeedBoostAc) * Time::delta(), 0, upSpeedBoostMax);
    if (upSpeedBoost > 0) Lift();
}

bool ChargedStar::Boost() {
    if (playerTr[b]->z() >= constellationCheckpoint::maxZPos) return false;
    EndHit();
    return true;
}

void ChargedStar::Lift() {
    for (const Ref<Object> star : playerTr) star->moveLocal(zAxis * (upSpeedBoost * Time::delta()));
}

void ChargedStar::Vibrant() {
    // With the clock stopped, the same step in every frame would carry the star away.
    if (!GameController::isPause) object().move(zAxis * (A * std::sin(w * Time::now())));
}

bool ChargedStar::IsWithin(int star, float range) const {
    return distance(playerTr[star]->position(), object().position()) < range;
}

void ChargedStar::SetEmitting(bool emitting) {
    trail->emitting = shortTrail->emitting = spark->emitting = sphereSpark->emitting = emitting;
    object().child("Core").get<ParticleSystem>().emitting = emitting;
}

void ShiningStar::onStart() {
    ChargedStar::onStart();
    circleRenderer = object().child("Circle").get<Renderer>();
}

void ShiningStar::onFrame() {
    ChargedStar::onFrame();
    Utility::SetAlphaTintColor(circleRenderer->material, brightness);
    Utility::SetAlphaTintColor(sphereSpark->material, brightness);
}

void ShiningStar::StartFlash() { fallingStarIsFlashing = fallingStarFlashUp = true; }

// At `flashTimer` 0.75 the brightness is 0.1 + 0.75 * 0.2 / 1.5 = 0.2. `StartFlash` turns a
// sinking glow upward from where it is, without a jump.
void ShiningStar::FallingStarFlash() {
    if (!fallingStarIsFlashing) return;
    if (fallingStarFlashUp ? flashTimer <= flashTime : flashTimer >= 0) {
        brightness = startBrightness + flashTimer * (flashBrightness - startBrightness) / flashTime;
        flashTimer += fallingStarFlashUp ? Time::delta() : -Time::delta();
        return;
    }
    // At the top the flash goes on, downward; at the bottom it ends, ready to rise next time.
    flashTimer = fallingStarFlashUp ? flashTime : 0;
    fallingStarIsFlashing = fallingStarFlashUp;
    fallingStarFlashUp = !fallingStarFlashUp;
}

void ShiningStar::PlayAudioSoon() {
    after(magicSoundDelay,
          [this] { object().child("Container_Magic").get<AudioContainer>().PlayRandomWithoutRepeat(); });
}

}  // namespace lirrow
