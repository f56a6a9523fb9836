#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace lirrow {

/// Something that a `Ref` can point at: an object or a component.
class Entity {
public:
    struct Id {
        std::uint32_t index = 0, generation = 0;
        friend bool operator==(Id, Id) = default;
    };

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    Id id() const { return id_; }
    bool isDestroyed() const { return lookUp(id_) == nullptr; }

    static Entity* lookUp(Id id) {
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.entity : nullptr;
    }

protected:
    Entity();
    /// Empties every `Ref` to this.
    void retire();

private:
    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };
    static inline std::vector<Slot> slots_{{nullptr, 0}};  // slot 0 stays empty

    Id id_;
};

[[noreturn]] void throwEmptyRef();

/// Points at an object or component without owning it, and turns empty when that is destroyed.
/// Using an empty one is a script error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : id_(target.id()) {}
    Ref(T* target) : id_(target ? target->id() : Entity::Id{}) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(Ref<Derived> other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(Entity::lookUp(id_)); }
    explicit operator bool() const { return Entity::lookUp(id_) != nullptr; }

    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }
    operator T&() const { return **this; }

    friend bool operator==(Ref a, Ref b) { return Entity::lookUp(a.id_) == Entity::lookUp(b.id_); }

private:
    Entity::Id id_;
};

}  // namespace lirrow
