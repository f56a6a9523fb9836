/*
 * Sends pooled sparks from a point to a target. Emit aims a shared object at the target, fans the
 * sparks out around that line and gives each its target and speed ratio; from then on each spark
 * steers itself in onFrame. On arrival it stops emitting, waits for its particles to die and
 * returns to the pool. The pool, container and aiming object are static and set in onStart, which
 * must run before Emit.
 */
#include "core/effects/EmitEnergyFlow.h"

#include "core/pair/CharacterManager.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"

namespace lirrow {

void EmitEnergyFlow::onStart() {
    myTr = object();
    particlePrefab = parPrefab;
    parContainer = object().parent().addChild("parContainer");
    PoolManager::instance().CreatePool(parPrefab, poolSize);
}

void EmitEnergyFlow::onFrame() {
    if (Input::wentDown(Key::E) && originTr && targetTr) Emit(*originTr, targetTr, 45, 5, 1, 1);
}

void EmitEnergyFlow::Emit(const Object& originTr, Object& targetTr, float angle, int particleCount, float speedRatio,
                          float alphaMod) {
    Emit(originTr.position(), targetTr, angle, particleCount, speedRatio, alphaMod);
}

void EmitEnergyFlow::Emit(Vec3 originPos, Object& targetTr, float angle, int particleCount, float speedRatio,
                          float alphaMod) {
    // A zero direction has no heading, so when both ends coincide the last rotation is kept.
    if (targetTr.position() != originPos) myTr->setRotation(Rotation::looking(targetTr.position() - originPos));
    const int firstRoll = Random::looks.whole(0, 360);
    const Color tint = CharacterManager::colorSetDefault[CharacterManager::a];

    for (int i = 0; i < particleCount; ++i) {
        // Five sparks stand 72 degrees apart; the shared random roll turns the whole fan so that
        // repeated flows differ.
        const float roll = i * 360.f / particleCount + firstRoll;
        // The roll must come before the tilt: the other way round, each spark would only spin
        // about its own heading and all would leave in one direction.
        const Rotation heading = myTr->rotation() * Rotation::about(zAxis, roll) * Rotation::about(yAxis, angle);
        Object& spark = PoolManager::instance().ReuseObject(particlePrefab, originPos, heading);
        spark.setParent(parContainer);
        spark.get<ParticleSystem>().material.tintColor = tint.withAlpha(parAlpha * alphaMod);
        spark.get<TrailRenderer>().material.tintColor = tint.withAlpha(trailAlpha * alphaMod);

        auto& flight = spark.get<EnergyParticle>();
        flight.targetTr = targetTr;
        flight.speedRatio = speedRatio;
    }
}

void EnergyParticle::onCreate() {
    myPar = object().get<ParticleSystem>();
    trailRdr = object().get<TrailRenderer>();
    trailTime = trailRdr->time;
}

void EnergyParticle::onStart() { ResetFlight(); }

void EnergyParticle::OnObjectReuse() {
    ResetFlight();
    // A reused spark jumps to a new start, and its old trail must not be stretched across the gap.
    start(WipeTrail());
}

void EnergyParticle::ResetFlight() {
    speed = SPEED_SET * Random::looks.between(0.5f, 1.5f);
    rLerpSpeed = R_LERP_SPEED_SET;
    isDisappearing = false;
    disappearTimer = DISAPPEAR_TIME;
    myPar->emitting = true;
}

Routine EnergyParticle::WipeTrail() {
    trailRdr->time = -1;
    co_await nextFrame();
    trailRdr->time = trailTime;
}

void EnergyParticle::onFrame() {
    if (isDisappearing) {
        // The particle count ends the wait early; the timer bounds it at about five seconds of
        // game time.
        if (disappearTimer <= 0 || myPar->particleCount() == 0) DisableSelf();
        disappearTimer -= Time::delta();
    } else if (targetTr) {
        Fly();
    }
}

void EnergyParticle::Fly() {
    speed += AC * Time::delta();
    rLerpSpeed += R_LERP_SPEED_AC * Time::delta();
    const float gap = distance(object().position(), targetTr->position());
    const float step = speed * speedRatio * Time::delta();
    // Counting the coming step in the range prevents overshooting. With a step of 0.3 the spark
    // stops at any gap under 1.3. It also keeps the gap above zero for the division below.
    if (gap < DISAPPEAR_RANGE + step) {
        isDisappearing = true;
        myPar->emitting = false;
        return;
    }
    object().moveLocal({0, 0, step});
    const Rotation towardTarget = Rotation::looking(targetTr->position() - object().position());
    // The share turned grows as the gap shrinks: at turning speed 30, ratio 1 and a 0.02 s frame
    // it is 0.06 at a gap of 10, but 0.3 at a gap of 2.
    object().setRotation(lerp(object().rotation(), towardTarget, Time::delta() * speedRatio * rLerpSpeed / gap));
}

}  // namespace lirrow
