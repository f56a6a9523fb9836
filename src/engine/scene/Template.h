#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace lirrow {

/// A named function that builds one object, to be copied into the scene at will.
/// Its name is its identity: templates of one name share a pool.
class Template {
public:
    using Builder = std::function<void(Object&)>;

    /// No template; using it is a script error.
    Template() = default;
    /// The builder gets an object that is already placed, turned and scaled.
    Template(std::string name, Builder build, Rotation rotation = {}, Vec3 scale = {1, 1, 1});

    explicit operator bool() const { return data_ != nullptr; }

    const std::string& name() const { return data().name; }
    /// The same for all templates that were made with one name.
    int identity() const { return data().identity; }
    Rotation rotation() const { return data().rotation; }
    Vec3 scale() const { return data().scale; }
    void setName(std::string name) { data().name = std::move(name); }
    void setRotation(Rotation rotation) { data().rotation = rotation; }
    void setScale(Vec3 scale) { data().scale = scale; }

    /// Builds a copy, named "<name>(Clone)", and runs its creation steps. The placement is in the world.
    Object& copy(Vec3 position, Rotation rotation, Ref<Object> parent = {}) const;
    Object& copy(Vec3 position = {}) const { return copy(position, rotation()); }

private:
    struct Data {
        std::string name;
        int identity;
        Builder build;
        Rotation rotation;
        Vec3 scale;
    };
    Data& data() const;

    std::shared_ptr<Data> data_;
};

}  // namespace lirrow
