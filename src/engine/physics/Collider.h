#pragma once

#include "engine/scene/Object.h"

namespace lirrow {

/// A shape, scaled by its object, whose contacts go to the behaviours of both objects.
class Collider : public Component {
public:
    Vec3 center;
    /// The layers on which it looks for others. A contact needs only one of the two to look, so this is set on the few
    /// (the stars), and the many (the asteroids) are never tested against each other.
    Layers looksFor = 0;
    /// Two solid colliders have a collision; any other pair has trigger contacts.
    bool solid = false;

    /// The point of this shape that is nearest to a point in the world; inside it, that point.
    virtual Vec3 nearestPoint(Vec3 point) const = 0;
    /// The radius of a sphere round its centre that holds it.
    virtual float reach() const = 0;
    Vec3 worldCenter() const { return object().toWorld(center); }

private:
    void onEnable() override;
    void onDisable() override;

    Seat seat_;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : radius(radius) {}

    float radius;  ///< grows with the largest of the object's scales

    Vec3 nearestPoint(Vec3 point) const override;
    float reach() const override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}) : size(size) {}

    Vec3 size;

    Vec3 nearestPoint(Vec3 point) const override;
    float reach() const override;
};

/// Moves its object at every fixed step.
class RigidBody : public Component {
public:
    Vec3 velocity;
    float mass = 1;
    float drag = 0;  ///< the share of its velocity lost per second

    /// Acts during the next fixed step.
    void addForce(Vec3 force) { force_ += force; }

    /// For the engine.
    static void stepAll();

private:
    void onEnable() override;
    void onDisable() override;

    Vec3 force_;
    Seat seat_;
};

}  // namespace lirrow
