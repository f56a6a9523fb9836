/*
 * Gives each shape its nearest point and its enclosing radius, the two answers that contact tests
 * are built on, and moves rigid bodies. Colliders and bodies join a roster while enabled, and
 * `stepAll` visits only the bodies in theirs.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Contacts.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

Roster<RigidBody> bodies;

}  // namespace

void Collider::onEnable() { Contacts::colliders().join(*this, seat_); }
void Collider::onDisable() { Contacts::colliders().leave(seat_); }

Vec3 SphereCollider::nearestPoint(Vec3 point) const { return moveToward(worldCenter(), point, reach()); }

float SphereCollider::reach() const {
    const auto& [x, y, z] = object().world().axes;
    return radius * std::sqrt(std::max({x.lengthSquared(), y.lengthSquared(), z.lengthSquared()}));
}

Vec3 BoxCollider::nearestPoint(Vec3 point) const {
    const Vec3 middle = worldCenter(), extent = scaled(size, object().worldScale()) / 2;
    // Undoes the rotation so that clamping axis by axis finds the nearest point; `abs` keeps the
    // limits in order under a negative scale.
    const Vec3 offset = object().rotation().inverse() * (point - middle);
    Vec3 inside;
    for (int axis = 0; axis < 3; ++axis)
        inside[axis] = clamp(offset[axis], -std::abs(extent[axis]), std::abs(extent[axis]));
    return inside == offset ? point : middle + object().rotation() * inside;
}

float BoxCollider::reach() const {
    const auto& [x, y, z] = object().world().axes;
    // Half the box's diagonal: a size of 2, 3 and 6 unscaled gives 3.5.
    return std::sqrt((x * size.x).lengthSquared() + (y * size.y).lengthSquared() + (z * size.z).lengthSquared()) / 2;
}

void RigidBody::onEnable() { bodies.join(*this, seat_); }
void RigidBody::onDisable() { bodies.leave(seat_); }

void RigidBody::stepAll() {
    bodies.forEach([](RigidBody& body) {
        // Taking the force also clears it, so it acts for one step only.
        body.velocity += std::exchange(body.force_, {}) * (Time::fixedStep / body.mass);
        body.velocity *= clamp01(1 - body.drag * Time::fixedStep);
        body.object().move(body.velocity * Time::fixedStep);
    });
}

}  // namespace lirrow
