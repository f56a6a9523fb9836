// Where an object is. Its place in the world is worked out when it is asked for, and kept until something moves it.

#include "engine/scene/Object.h"

namespace lirrow {
namespace {

// Stands in as the frame above an object without a parent, and supplies the unit axes.
const Object::Frame worldItself;

}  // namespace

void Object::markStale(Stale what) {
    // Stale is ordered No, Position, All, so an object marked Position is walked again, children
    // included, when All arrives, but not the other way round.
    if (stale_ >= what) return;  // then so is everything under it
    stale_ = what;
    for (Object* child : children_) child->markStale(what);
}

void Object::refreshWorld() const {
    // Asking the parent through world() refreshes outdated ancestors first, so an object that is
    // up to date has parents that are too.
    const Frame& above = parent_ ? parent_->world() : worldItself;
    world_.position = above.position + above.stretch(localPosition_);
    if (stale_ == Stale::All) {
        world_.rotation = above.rotation * localRotation_;
        for (int axis = 0; axis < 3; ++axis) {
            // Scaled along its own axis, turned, then stretched by the parent. An uneven parent
            // scale can skew the axes, which is why they are kept apart from the rotation.
            world_.axes[axis] = above.stretch(localRotation_ * worldItself.axes[axis] * localScale_[axis]);
        }
    }
    stale_ = Stale::No;
}

Object& Object::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
    // Must come before the exact write, since a later refresh would replace it with the computed
    // position.
    refreshWorld();
    world_.position = position;  // reads back exactly, whatever the parents round away
    return *this;
}

Object& Object::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markStale(Stale::Position);
    return *this;
}

Object& Object::setRotation(Rotation rotation) {
    return setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

Object& Object::setLocalRotation(Rotation rotation) {
    if (rotation != localRotation_) eulerKnown_ = false;
    localRotation_ = rotation;
    markStale(Stale::All);
    return *this;
}

Vec3 Object::euler() const { return rotation() == localRotation_ ? localEuler() : rotation().angles(); }

Object& Object::setEuler(Vec3 angles) {
    const bool parentTurned = parent_ && parent_->rotation() != Rotation{};
    return parentTurned ? setRotation(Rotation::euler(angles)) : setLocalEuler(angles);
}

Vec3 Object::localEuler() const { return eulerKnown_ ? localEuler_ : localRotation_.angles(); }

Object& Object::setLocalEuler(Vec3 angles) {
    localEuler_ = {wrap(angles.x, 360), wrap(angles.y, 360), wrap(angles.z, 360)};
    setLocalRotation(Rotation::euler(angles));
    // Has to follow setLocalRotation, which clears the flag when the rotation changes. An angle of
    // 370 reads back as 10.
    eulerKnown_ = true;
    return *this;
}

void Object::lookAt(Vec3 point, Vec3 up) {
    if (point != position()) setRotation(Rotation::looking(point - position(), up));
}

Object& Object::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markStale(Stale::All);
    return *this;
}

Vec3 Object::worldScale() const {
    const Frame& frame = world();
    Vec3 scale;
    for (int axis = 0; axis < 3; ++axis) scale[axis] = dot(frame.axes[axis], frame.rotation * worldItself.axes[axis]);
    return scale;
}

Vec3 Object::toLocal(Vec3 worldPoint) const {
    const auto& [x, y, z] = world().axes;
    const Vec3 offset = worldPoint - position();
    const float volume = dot(x, cross(y, z));
    // Solves for the three factors that stretch would need, which also holds for skewed axes. With
    // x = (2, 0, 0), unit y and z, and offset (4, 0, 0), the volume is 2 and the result is 4 / 2 =
    // 2 along x.
    if (volume != 0) return Vec3{dot(offset, cross(y, z)), dot(offset, cross(z, x)), dot(offset, cross(x, y))} / volume;

    // A flattened space: nothing can be told along an axis of no length.
    const auto along = [&](Vec3 axis) { return axis == Vec3{} ? 0 : dot(offset, axis) / axis.lengthSquared(); };
    return {along(x), along(y), along(z)};
}

}  // namespace lirrow
