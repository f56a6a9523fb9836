#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace lirrow {

/// A set of layers: bit n stands for layer n.
using Layers = std::uint32_t;
inline constexpr Layers allLayers = ~Layers{0};
constexpr Layers layerBit(int layer) { return Layers{1} << layer; }

/// A named place in a scene, with children and components. The scene owns it; everyone else holds a `Ref`.
class Object final : public Entity {
public:
    /// A new object at the top of the scene.
    static Object& create(std::string_view name = {}, Vec3 position = {});
    /// A new last child, at a position relative to this object.
    Object& addChild(std::string_view name = {}, Vec3 localPosition = {});

    /// Takes effect at the end of the frame, children included.
    void destroy();
    void destroyNow();
    /// Keeps it when scenes are loaded in place.
    void surviveSceneLoads();

    // Identity

    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    const std::string& tag() const { return tag_; }
    Object& setTag(std::string_view tag);
    /// The names from the top of the scene down to this object.
    std::string path() const;

    int layer = 0;  ///< 0 to 31, for contacts and cameras; new children do not inherit it

    /// Its own switch.
    bool isActive() const { return active_; }
    /// Its own switch and those of all its parents.
    bool isActiveInScene() const { return activeInScene_; }
    Object& setActive(bool active);

    // Family

    /// At the top of a scene, this is the scene's root.
    Object& parent() const;
    /// Keeps the world placement. Null means the top of the scene.
    void setParent(Ref<Object> parent);
    /// Valid until a child comes or goes.
    std::span<Object* const> children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// By name or by a path such as "ring/pTorus1", active or not. A missing one is a script error.
    Object& child(std::string_view path) const;
    Ref<Object> findChild(std::string_view path) const;
    /// This object and its active descendants, depth first.
    std::vector<Ref<Object>> family(bool inactiveToo = false);

    // Components

    /// Its creation step waits until the scene or copy is whole (or else the next frame), so fields can be set first.
    template <std::derived_from<Component> T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }

    /// The `find` forms give an empty `Ref` when there is none; the `get` forms raise a script error.
    template <class T>
    Ref<T> find() const {
        return static_cast<T*>(first(isA<T>, Reach::Self));
    }
    template <class T>
    T& get() const {
        return static_cast<T&>(need(isA<T>, Reach::Self, typeid(T)));
    }

    /// Valid until a component comes or goes.
    /// This object first, then its active descendants, depth first.
    template <class T>
    Ref<T> findInChildren() const {
        return static_cast<T*>(first(isA<T>, Reach::Children));
    }
    template <class T>
    T& getInChildren() const {
        return static_cast<T&>(need(isA<T>, Reach::Children, typeid(T)));
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren(bool inactiveToo = false) const {
        return refs<T>(all(isA<T>, inactiveToo ? Reach::AllChildren : Reach::Children));
    }

    /// This object first, then its parents.
    template <class T>
    Ref<T> findInParents() const {
        return static_cast<T*>(first(isA<T>, Reach::Parents));
    }
    template <class T>
    T& getInParents() const {
        return static_cast<T&>(need(isA<T>, Reach::Parents, typeid(T)));
    }

    // Placement. Whatever is not called local is in the world.

    Vec3 position() const { return world().position; }
    float x() const { return world().position.x; }
    float y() const { return world().position.y; }
    float z() const { return world().position.z; }
    Object& setPosition(Vec3 position);
    void setX(float x) { setPosition({x, y(), z()}); }
    void setY(float y) { setPosition({x(), y, z()}); }
    void setZ(float z) { setPosition({x(), y(), z}); }
    void move(Vec3 offset) { setPosition(position() + offset); }
    /// Along its own axes, whatever its scale.
    void moveLocal(Vec3 offset) { move(rotation() * offset); }
    Vec3 localPosition() const { return localPosition_; }
    Object& setLocalPosition(Vec3 position);

    Rotation rotation() const { return world().rotation; }
    Object& setRotation(Rotation rotation);
    Rotation localRotation() const { return localRotation_; }
    Object& setLocalRotation(Rotation rotation);
    /// Angles that were set read back as they were given, brought into [0, 360).
    Vec3 euler() const;
    Object& setEuler(Vec3 angles);
    Vec3 localEuler() const;
    Object& setLocalEuler(Vec3 angles);
    /// By Euler angles about its own axes.
    void turn(Vec3 angles) { setLocalRotation(localRotation_ * Rotation::euler(angles)); }
    /// Points its forward axis at a point, unless it stands on it.
    void lookAt(Vec3 point, Vec3 up = yAxis);
    Vec3 right() const { return rotation() * xAxis; }
    Vec3 up() const { return rotation() * yAxis; }
    Vec3 forward() const { return rotation() * zAxis; }

    Vec3 localScale() const { return localScale_; }
    Object& setLocalScale(Vec3 scale);
    Object& setLocalScale(float scale) { return setLocalScale(Vec3::all(scale)); }
    Vec3 worldScale() const;

    Vec3 toWorld(Vec3 localPoint) const { return world().position + world().stretch(localPoint); }
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Where an object's own space lies in the world.
    struct Frame {
        Vec3 position;
        Vec3 axes[3] = {xAxis, yAxis, zAxis};  ///< turned and scaled
        Rotation rotation;

        Vec3 stretch(Vec3 v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
    };
    const Frame& world() const {
        if (stale_ != Stale::No) refreshWorld();
        return world_;
    }

    using Filter = bool (*)(const Component&);
    template <class T>
    static bool isA([[maybe_unused]] const Component& component) {
        if constexpr (std::same_as<T, Component>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
    }
    template <class T>
    static std::vector<Ref<T>> refs(const std::vector<Component*>& components) {
        std::vector<Ref<T>> result;
        result.reserve(components.size());
        for (Component* component : components) result.emplace_back(static_cast<T*>(component));
        return result;
    }

private:
    friend class Stage;
    enum class Reach { Self, Children, AllChildren, Parents };
    enum class Stale : std::uint8_t { No, Position, All };

    Component& adopt(std::unique_ptr<Component> component);
    template <class Visit>
    bool search(Reach reach, Visit& visit) const;
    Component* first(Filter filter, Reach reach) const;
    Component& need(Filter filter, Reach reach, const std::type_info& type) const;
    std::vector<Component*> all(Filter filter, Reach reach) const;
    void markStale(Stale what);
    void refreshWorld() const;

    mutable Frame world_;
    mutable Stale stale_ = Stale::All;
    bool active_ = true, activeInScene_ = true, eulerKnown_ = true;
    Vec3 localPosition_, localEuler_, localScale_{1, 1, 1};
    Rotation localRotation_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_, tag_;
    Seat nameSeat_, tagSeat_;
};

}  // namespace lirrow
