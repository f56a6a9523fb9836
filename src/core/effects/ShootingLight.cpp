/*
 * A launcher counts down and copies a light under itself; the light climbs along z and destroys
 * itself at "End", which it looks up through its parent.
 */
#include "core/effects/ShootingLight.h"

namespace lirrow {

void ShootingLight::onFrame() {
    if (!active) return;
    timer -= Time::delta();
    if (timer > 0) return;
    timer = time;
    lightPrefab.copy(object().position(), {}, object());
}

void ShootingLightFlying::onStart() {
    sp *= Random::looks.between(0.9f, 1.1f);
    endTr = object().parent().child("End");
    sprite = object().child("sprite").get<SpriteRenderer>();
}

void ShootingLightFlying::onFrame() {
    const float step = sp * Time::delta();
    object().move(zAxis * step);
    const float left = endTr->z() - object().z();
    // With 150 left and a step of 3 the alpha is 147 / 300, or 0.49.
    if (left < fadeOutRange) sprite->color.a = (left - step) / fadeOutRange;
    if (left < step) object().destroy();
}

}  // namespace lirrow
