/*
 * Lights dim stars when either star of the pair comes within igniteDistance, and eases their
 * brightness toward 1. The base class runs CustomStart and CustomUpdate last, so a subclass can
 * overrule the state just reached.
 */
#include "chapters/light/storm/IgniteStar.h"

namespace lirrow {

void IgniteStar::onStart() {
    brightness = startBrightness;
    circle = object().child("Circle").get<Renderer>();
    spark = object().child("Spark").get<ParticleSystem>();
    sphereSpark = object().child("Sphere_spark").get<ParticleSystem>();
    CustomStart();
}

void IgniteStar::onFrame() {
    circle->material.tintColor = spark->material.tintColor = sphereSpark->material.tintColor = neutralTint(brightness);
    if (isIgnited) {
        Utility::LerpApproach(brightness, 1, brightnessLerpRate);
    } else if (eitherIsNear(playerTr, object(), igniteDistance)) {
        isIgnited = spark->emitting = sphereSpark->emitting = true;
    }
    CustomUpdate();
}

void IgniteStar_small::CustomStart() {
    bigStarScrpit = {bigStars[0]->get<IgniteStar>(), bigStars[1]->get<IgniteStar>()};
    igniteTimer = igniteTime;
}

void IgniteStar_small::CustomUpdate() {
    // While both big stars burn, the timer stands still and the small one stays lit.
    if (bigStarScrpit[0]->isIgnited && bigStarScrpit[1]->isIgnited) {
        isIgnited = true;
        return;
    }
    // After 1.5 seconds it goes out, and a star still near ignites it again on the next frame.
    if (isIgnited && (igniteTimer -= Time::delta()) < 0) {
        isIgnited = false;
        igniteTimer = igniteTime;
    }
    if (!isIgnited) Utility::LerpApproach(brightness, startBrightness, brightnessLerpRate);
}

}  // namespace lirrow
