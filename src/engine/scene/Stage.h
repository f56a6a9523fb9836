#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace lirrow {

/// Owns every object, and takes objects and components through their lives. For the engine and its tools.
class Stage {
public:
    /// Makes an object without a parent: the root of a scene.
    static Object& makeRoot(std::string_view name);
    /// The root under which objects at the top of the scene go.
    static Object& top();
    static void setTop(Object& root);
    /// The root of all that survives scene loads.
    static Object& lasting();

    /// Lets the function build under an object; only then do the creation steps of what it added run.
    static void build(Object& object, const std::function<void(Object&)>& builder);
    /// Runs the creation steps of components that were added outside any building.
    static void createPending();
    /// Destroys what was doomed during this frame, and frees the memory of all that is destroyed.
    static void sweep();

    static int objectCount();
    /// The names of the classes of which an instance has been created in a scene.
    static std::vector<std::string> classesSeen();

private:
    friend class Object;
    friend class Component;

    static Object& make(std::string_view name, Object* parent);
    static void adopted(Component& component);
    static void refreshActivity(Object& object);
    static void markActivity(Object& object, std::vector<Ref<Component>>& changed);
    static void refresh(Component& component);
    static void doom(Object& object);
    static void doom(Component& component);
    static void destroy(Object& object);
    static void destroy(Component& component);
    static void dismiss(Component& component);
    static void bury(Object& object);
    static void bury(Component& component);
};

}  // namespace lirrow
