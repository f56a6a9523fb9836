/*
 * Moves one star of a pair, which reads the other's position through otherTr. A frame takes the
 * signed gap, applies the keys, picks a force by the state of the game, limits the sideways speed
 * and then handles height. Once Global::gameEnd is set the keys are ignored: the star spirals
 * until spiralTimer runs out, then merges with the other.
 */
#include "legacy/early_level/CharMove.h"

#include "core/Utility.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {
namespace {

constexpr float g = 60, maxG = 10;

// Both grow without bound as the stars meet; the caller caps them at maxG.
float attraction(float d) { return g / d; }
// d * |d| keeps the sign of the gap: at d = 5 this is -2.4, at d = -5 it is 2.4, away from the
// other star in both cases.
float repulsion(float d) { return -g / (d * std::abs(d)); }

}  // namespace

void CharMove::onStart() {
    a *= Random::play.between(1, 1.3f);
    de *= Random::play.between(1, 1.3f);
    if (primaryChar) speedMax *= primaryCharSpeedMaxMod;
}

void CharMove::onFrame() {
    const float d = otherTr->x() - object().x();
    if (!Global::gameEnd) HorizontalControl();
    moveSideways(d, !Global::gameEnd ? repulsion(d) : spiralTimer > 0 ? spiral(d) : merge(d));
    fly(std::abs(d) < upDist);
}

void CharMove::HorizontalControl() {
    if (Input::held(keyLeft)) {
        speed -= (object().x() > otherTr->x() ? de : a) * Time::delta();
    } else if (Input::held(keyRight)) {
        speed += (object().x() < otherTr->x() ? de : a) * Time::delta();
    }
}

float CharMove::spiral(float d) {
    spiralTimer -= Time::delta();
    // Chosen before the flag is updated. With a spiralDistance of 10, a star is pushed off below
    // 10 and drawn back beyond 15; in between it keeps the last choice.
    const float interforce = spiralAttractive ? attraction(d) : repulsion(d);
    if (std::abs(d) < spiralDistance) spiralAttractive = false;
    if (std::abs(d) > 1.5f * spiralDistance) spiralAttractive = true;
    return interforce;
}

float CharMove::merge(float d) {
    const Vec3 here = object().position();
    object().setPosition(slerp(here, (here + otherTr->position()) / 2, 0.12f * Time::delta()));
    Utility::LerpApproach(speedMax, 0, 0.3f);
    return attraction(d);
}

/// The further apart they are, the slower a star can move away.
void CharMove::moveSideways(float d, float interforce) {
    speed += clamp(interforce, -maxG, maxG) * Time::delta();
    // At distMax this is 0 and beyond it negative, which forces the star back towards the other.
    const float speedMaxDistMod = speedMax - speedMax * std::abs(d) / distMax;
    if (d < 0) speed = std::min(speed, speedMaxDistMod);
    if (d > 0) speed = std::max(speed, -speedMaxDistMod);
    speed = clamp(speed, -speedMax, speedMax);
    object().move(xAxis * (speed * Time::delta()));
}

void CharMove::fly(bool close) {
    constexpr float greatestLead = 1;
    upSpeed += ((close && canFly) || Global::gameEnd ? upAc : -upAc) * Time::delta();
    // Until countGroundingDown() lets the star fly again, its rise is capped by upSpeedCollided.
    upSpeed = clamp(upSpeed, -upSpeedMax, canFly ? upSpeedMax : upSpeedCollided);
    countGroundingDown();
    object().get<ParticleSystem>().emitting = canFly;
    if (object().z() < 0) {
        object().setZ(0);
        upSpeed = jumpSpeed;
    }
    object().setZ(std::min(object().z() + upSpeed * Time::delta(), otherTr->z() + greatestLead));
}

void CharMove::countGroundingDown() {
    if (fallingTimer > 0) {
        fallingTimer -= Time::delta();
    } else {
        canFly = true;
    }
}

}  // namespace lirrow
