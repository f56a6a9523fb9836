/*
 * Runs a pickup that rises while a star is near, and trail pickups that fade out once collected.
 * For the first, nearness sets startrising, Rise turns that into speed, and donerising latches for
 * good once the speed suffices. A TrailPickup goes from waiting through fading to dead.
 */
#include "chapters/light/towers/Pickups.h"

#include "engine/physics/Collider.h"

namespace lirrow {

void RechargeCollectable::onStart() {
    const auto of = [&](const char* child) -> auto& { return object().child(child).get<ParticleSystem>(); };
    // The order counts, since onFrame picks an entry by sphere_spark_id.
    chargedPartycles = {object().get<ParticleSystem>(), of("ShortTrail"), of("Spark"), of("Sphere_spark")};
    originalPosition = object().position();
}

void RechargeCollectable::onFixedStep() {
    // Pulls it back down while no star is near, until it has begun to rise for good.
    if (!startrising && !donerising) object().get<RigidBody>().addForce(-zAxis);
}

void RechargeCollectable::onFrame() {
    const Color tint = neutralTint(startBrightness);
    object().child("Circle").get<Renderer>().material.tintColor = tint;
    chargedPartycles[sphere_spark_id]->material.tintColor = tint;

    if (eitherIsNear(playerTr, object(), chargeRange)) {
        Recharging();
    } else {
        startrising = false;
        if (!donerising) SetEmitting(false);
    }
    Rise();
    // Undoes any turn or sideways drift, and keeps it from sinking below its starting height.
    object().setRotation({}).setPosition(
        {originalPosition.x, originalPosition.y, std::max(object().z(), originalPosition.z)});
}

void RechargeCollectable::Recharging() {
    SetEmitting(true);
    startrising = true;
}

void RechargeCollectable::SetEmitting(bool emitting) {
    for (ParticleSystem& particles : chargedPartycles) particles.emitting = emitting;
}

void RechargeCollectable::Rise() {
    if (startrising) {
        // It gains 0.2 per second near a star and loses it as fast, so a riseSpeed of 0.4 would
        // take two seconds.
        if (tempSpeed < riseSpeed) tempSpeed += Time::delta() / 5;
        object().move(zAxis * tempSpeed);
        object().moveLocal(zAxis * (tempSpeed * Time::delta()));
    } else if (tempSpeed > 0) {
        tempSpeed -= Time::delta() / 5;
    }
    donerising |= tempSpeed >= riseSpeed;
    if (!donerising) return;
    riseSpeed += Time::delta() / 10;
    object().moveLocal(zAxis * riseSpeed);
}

void TrailPickup::onFrame() {
    if (!isCollected) Wait();
    // Tested again because Wait() may have collected it, and the fade then starts in the same
    // frame.
    if (!isCollected) return;
    if (alpha > 0) {
        alpha -= fullAlpha / deadTime * Time::delta();
        object().child("Cube").get<Renderer>().material.tintColor = neutralTint(alpha);
    } else if (!dead) {
        dead = true;
        DisableEmission();
    }
}

void TrailPickup::TryCollect(std::initializer_list<Ref<Object>> stars, float extraSeconds) {
    // All the listed stars have to be in range at the same moment.
    isCollected = std::ranges::all_of(
        stars, [&](const Object& star) { return distance(star.position(), object().position()) < collectingRange; });
    if (!isCollected) return;
    auto& burst = object().get<ParticleSystem>();
    burst.startSpeed = 20;
    burst.rate = 30;
    for (Object& star : stars) star.get<ParticleSystem>().startLifetime += extraSeconds;
}

void TrailPickup::DisableEmission() {
    object().get<ParticleSystem>().emitting = false;
    object().child("Cube").get<Renderer>().setEnabled(false);
}

}  // namespace lirrow
