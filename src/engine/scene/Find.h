#pragma once

#include "engine/scene/Object.h"

namespace lirrow {

// Searches of all loaded scenes. They see active objects only, oldest first, and go through an index.

Ref<Object> findObject(std::string_view name);
/// A missing one is a script error.
Object& getObject(std::string_view name);

Ref<Object> findTagged(std::string_view tag);
std::vector<Ref<Object>> findAllTagged(std::string_view tag);
/// Refills a list that is kept from frame to frame.
void findAllTagged(std::string_view tag, std::vector<Ref<Object>>& found);

std::vector<Component*> findComponents(const std::type_info& type, Object::Filter filter, bool firstOnly);
[[noreturn]] void throwNoneInScene(const std::type_info& type);

/// Components of that class or a derived one, enabled or not.
template <class T>
std::vector<Ref<T>> findAll() {
    return Object::refs<T>(findComponents(typeid(T), Object::isA<T>, false));
}

template <class T>
Ref<T> findAny() {
    const auto found = findComponents(typeid(T), Object::isA<T>, true);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

/// Gives a class of which a scene holds one its `instance()`.
template <class T>
class OnePerScene {
public:
    /// A scene without one is a script error.
    static T& instance() {
        if (!findInstance()) throwNoneInScene(typeid(T));
        return *_instance;
    }

    static Ref<T> findInstance() {
        if (!_instance) _instance = findAny<T>();
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace lirrow
