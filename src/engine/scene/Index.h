#pragma once

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace lirrow {

/// Objects by name or by tag.
class ObjectIndex {
public:
    static ObjectIndex byName, byTag;

    /// Nothing is filed under the empty text.
    void file(const std::string& key, Object& object, Seat& seat);
    void remove(const std::string& key, Seat& seat);
    Roster<Object>* find(std::string_view key);

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, Roster<Object>, Hash, std::equal_to<>> objects_;
};

/// Components by their own class.
struct ClassIndex {
    struct Class {
        const std::type_info* type;
        Roster<Component> members;
        bool everCreated = false;
    };

    static inline std::deque<Class> classes;
    static int indexOf(const std::type_info& type);
};

}  // namespace lirrow
