/*
 * Turns objects by a step scaled to the frame's time, or gives them one random angle or size when
 * they appear. An object without a collider draws its random values from Random::looks, so
 * decoration uses up none of Random::play.
 */
#include "core/scenery/Turning.h"

#include "engine/physics/Collider.h"

namespace lirrow {
namespace {

/// The angle and size of an object matter to play only if it can be touched.
Dice& diceFor(const Object& object) { return object.findInChildren<Collider>() ? Random::play : Random::looks; }

}  // namespace

void Spinning::onFrame() {
    Vec3 angles;
    angles[static_cast<int>(myAxis)] = speed * Time::delta();
    object().turn(angles);
}

void RotatingXYZ::onFrame() {
    Vec3 angles = object().localEuler();
    angles[static_cast<int>(rotateAxis)] += (rotateAxis == AXIS::Z ? -speed : speed) * Time::delta();
    object().setLocalEuler(angles);
}

void RandomEuler::onStart() {
    Vec3 angles = object().euler();
    angles[static_cast<int>(axis)] = diceFor(object()).between(min, max);
    object().setEuler(angles);
}

void RandomSize::onCreate() {
    const auto factor = [&] { return diceFor(object()).between(1 - randomRange, 1 + randomRange); };
    // One draw serves all three axes if the ratio is kept. A randomRange of 0.1 gives factors from
    // 0.9 to 1.1.
    const Vec3 factors = keepRatio ? Vec3::all(factor()) : Vec3{factor(), factor(), factor()};
    object().setLocalScale(scaled(object().localScale(), factors));
    destroy();
}

}  // namespace lirrow
