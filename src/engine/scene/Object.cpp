/*
 * Keeps an object's place in the tree, its name and tag, and its components. Creation, destruction
 * and changes of activity are passed to `Stage`, while `ObjectIndex` is told of each new name or
 * tag. On a destroyed object, renaming, tagging, activating and moving to another parent do
 * nothing, whereas `adopt` throws. Component lookups share `search`, and their visitors decide
 * when it stops.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Index.h"
#include "engine/scene/Stage.h"
#include "engine/system/Log.h"

namespace lirrow {

Object& Object::create(std::string_view name, Vec3 position) { return Stage::top().addChild(name, position); }

Object& Object::addChild(std::string_view name, Vec3 localPosition) {
    return Stage::make(name, this).setLocalPosition(localPosition);
}

void Object::destroy() { Stage::doom(*this); }
void Object::destroyNow() { Stage::destroy(*this); }
void Object::surviveSceneLoads() { setParent(Stage::lasting()); }

void Object::setName(std::string_view name) {
    if (isDestroyed()) return;
    // Has to come before the name changes, as the index finds the roster to leave by the old name.
    ObjectIndex::byName.remove(name_, nameSeat_);
    name_ = name;
    ObjectIndex::byName.file(name_, *this, nameSeat_);
}

Object& Object::setTag(std::string_view tag) {
    if (isDestroyed()) return *this;
    ObjectIndex::byTag.remove(tag_, tagSeat_);
    tag_ = tag;
    ObjectIndex::byTag.file(tag_, *this, tagSeat_);
    return *this;
}

// The topmost object is left out: a `Door` in a `Room` right below it gives `Room/Door`.
std::string Object::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name_ : name_; }

Object& Object::setActive(bool active) {
    if (active == active_ || isDestroyed()) return *this;
    active_ = active;
    Stage::refreshActivity(*this);
    return *this;
}

Object& Object::parent() const {
    if (!parent_) throw ScriptError(format("\"{}\" has no parent", name_));
    return *parent_;
}

void Object::setParent(Ref<Object> newParent) {
    Object& target = newParent ? *newParent : Stage::top();
    if (&target == parent_ || isDestroyed()) return;
    // Starts at the target itself, so an object cannot become its own parent either. The check
    // comes before any link is changed.
    for (const Object* above = &target; above; above = above->parent_) {
        if (above == this) throw ScriptError(format("\"{}\" cannot be put under itself", path()));
    }

    // Read while the old parent is still linked, because both depend on the chain of parents. They
    // are put back below, so the object stays where it was in the world.
    const Frame placement = world();
    const Vec3 size = worldScale();
    std::erase(parent().children_, this);
    parent_ = &target;
    target.children_.push_back(this);

    // With a local scale of 1, `worldScale` shows what the new parents alone contribute. A world
    // size of 2 under parents that scale by 4 needs a local scale of 0.5. Where the parents scale
    // by 0, no factor can restore the size, and the old one is kept as the local scale.
    setRotation(placement.rotation).setLocalScale(1);
    Vec3 scale = worldScale();
    for (int axis = 0; axis < 3; ++axis) scale[axis] = scale[axis] == 0 ? size[axis] : size[axis] / scale[axis];
    setLocalScale(scale).setPosition(placement.position);
    // The new parent may be active where the old one was not, or the reverse.
    Stage::refreshActivity(*this);
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw ScriptError(format("\"{}\" has no child {}", path(), index));
    return *children_[index];
}

Object& Object::child(std::string_view childPath) const {
    if (const auto found = findChild(childPath)) return *found;
    throw ScriptError(format("\"{}\" has no child \"{}\"", path(), childPath));
}

Ref<Object> Object::findChild(std::string_view childPath) const {
    const auto slash = childPath.find('/');
    // Only the first child of that name is followed, even if the rest of the path exists only
    // under a later one. Inactive children are found too.
    const auto found = std::ranges::find(children_, childPath.substr(0, slash), &Object::name_);
    if (found == children_.end()) return {};
    return slash == std::string_view::npos ? *found : (*found)->findChild(childPath.substr(slash + 1));
}

std::vector<Ref<Object>> Object::family(bool inactiveToo) {
    std::vector<Ref<Object>> members{*this};
    for (Object* child : children_) {
        // An inactive child is left out with its whole branch, including children whose own flag
        // is set. The object itself is always a member.
        if (inactiveToo || child->active_) std::ranges::copy(child->family(inactiveToo), std::back_inserter(members));
    }
    return members;
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    if (isDestroyed()) throw ScriptError(format("\"{}\" is destroyed and takes no components", name_));
    // Set before `Stage` hears of the component, since `object()` follows this pointer without a
    // check.
    component->object_ = this;
    Stage::adopted(*component);
    return *components_.emplace_back(std::move(component));
}

/// Visits components until the visitor returns true.
template <class Visit>
bool Object::search(Reach reach, Visit& visit) const {
    // An object's own components come before those of its relatives, so the nearest match up the
    // tree wins, and a branch is searched to its end before the next.
    if (std::ranges::any_of(components_, [&](const auto& component) { return visit(*component); })) return true;
    if (reach == Reach::Self) return false;
    if (reach == Reach::Parents) return parent_ && parent_->search(reach, visit);
    return std::ranges::any_of(children_, [&](const Object* child) {
        // The flag is asked of the children only; a search that starts at an inactive object still
        // visits its components.
        return (child->active_ || reach == Reach::AllChildren) && child->search(reach, visit);
    });
}

Component* Object::first(Filter filter, Reach reach) const {
    Component* found = nullptr;
    // The assignment yields a pointer that is not null, so the first match also ends the search.
    auto visit = [&](Component& component) { return filter(component) && (found = &component); };
    search(reach, visit);
    return found;
}

Component& Object::need(Filter filter, Reach reach, const std::type_info& type) const {
    if (Component* found = first(filter, reach)) return *found;
    throw ScriptError(format("\"{}\" has no {}", path(), className(type)));
}

std::vector<Component*> Object::all(Filter filter, Reach reach) const {
    std::vector<Component*> found;
    auto visit = [&](Component& component) {
        if (filter(component)) found.push_back(&component);
        // Never true, so that the search goes on through everything in reach.
        return false;
    };
    search(reach, visit);
    return found;
}

}  // namespace lirrow
