/*
 * Takes objects and components from making to freeing through a few file-wide lists. A new
 * component waits in `uncreated` until a build ends or createPending runs. Then refresh compares
 * its switches with the state it was last told and runs the steps that are due. Destruction has
 * two stages: doom only queues, and sweep later gives the last steps (dismiss), takes things out
 * of the indexes (bury) and frees the memory at the very end. Steps may destroy or add others, so
 * the lists hold Refs that are tested before use.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Index.h"

namespace lirrow {
namespace {

/// By the index of each object's id.
std::vector<std::unique_ptr<Object>> objects;
int livingObjects = 0;
Ref<Object> topRoot, lastingRoot;

// Above 0 while a builder runs; refresh creates nothing during that time.
int buildDepth = 0;
std::vector<Ref<Component>> uncreated;

std::vector<Ref<Object>> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
/// What is destroyed keeps its memory to the end of the frame: its own code may still be running.
std::vector<std::unique_ptr<Entity>> graveyard;

}  // namespace

Object& Stage::make(std::string_view name, Object* parent) {
    auto made = std::make_unique<Object>();
    Object& object = *made;
    // Only ever grows, so a low index can't cut off the objects above it: index 2 leaves a table
    // of 10 as it is, index 10 makes it 11.
    objects.resize(std::max<std::size_t>(objects.size(), object.id().index + 1));
    objects[object.id().index] = std::move(made);
    ++livingObjects;

    object.setName(name);
    if (parent) {
        object.parent_ = parent;
        object.activeInScene_ = parent->activeInScene_;
        parent->children_.push_back(&object);
        // A destroyed parent has already buried its children, so this one must be queued by
        // itself.
        if (parent->isDestroyed()) doom(object);
    }
    return object;
}

Object& Stage::makeRoot(std::string_view name) { return make(name, nullptr); }
Object& Stage::top() { return topRoot ? *topRoot : lasting(); }
void Stage::setTop(Object& root) { topRoot = root; }

Object& Stage::lasting() {
    // Made at first use, and again if it was destroyed since.
    if (!lastingRoot) lastingRoot = makeRoot("lasting");
    return *lastingRoot;
}

void Stage::adopted(Component& component) {
    // The component must be fully constructed by now: inside a base constructor, typeid would give
    // the base class.
    component.classIndex_ = ClassIndex::indexOf(typeid(component));
    ClassIndex::classes[component.classIndex_].members.join(component, component.classSeat_);
    uncreated.emplace_back(component);
}

void Stage::build(Object& object, const std::function<void(Object&)>& builder) {
    // What waited before this build stays for createPending. With 2 waiting and 3 added, entries 2
    // to 4 are taken and the list is cut back to 2.
    const auto first = static_cast<std::ptrdiff_t>(uncreated.size());
    {
        struct Building {
            Building() { ++buildDepth; }
            ~Building() { --buildDepth; }
        } const building;
        builder(object);
    }
    // An inner build leaves its components listed, and the outermost one takes them along with its
    // own.
    if (buildDepth > 0) return;
    const std::vector<Ref<Component>> added(uncreated.begin() + first, uncreated.end());
    uncreated.resize(first);
    for (const auto component : added) {
        if (component) refresh(*component);
    }
}

void Stage::createPending() {
    while (!uncreated.empty()) {
        // The list is taken away first, because creation steps may add to it; the outer loop picks
        // those up.
        for (const auto component : std::exchange(uncreated, {})) {
            if (component) refresh(*component);
        }
    }
}

void Stage::refreshActivity(Object& object) {
    std::vector<Ref<Component>> changed;
    // The flags of the whole subtree are set before the first refresh, so those steps see it in
    // its new state.
    markActivity(object, changed);
    for (const auto component : changed) {
        if (component) refresh(*component);
    }
}

void Stage::markActivity(Object& object, std::vector<Ref<Component>>& changed) {
    const bool active = object.active_ && (!object.parent_ || object.parent_->activeInScene_);
    // The objects below depend on this flag alone from above, so nothing changes for them either.
    if (active == object.activeInScene_) return;
    object.activeInScene_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->announceInactive();
        changed.emplace_back(*component);
    }
    for (Object* child : object.children_) markActivity(*child, changed);
}

/// Brings a component in line with its switches. Its own steps may throw those again, so each is read afresh.
void Stage::refresh(Component& component) {
    if (component.isDestroyed()) return;
    if (!component.created_) {
        // A component of an inactive object drops off the list here; it is created once
        // markActivity finds the object active.
        if (buildDepth > 0 || !component.object().activeInScene_) return;
        // Set before the step: if onCreate switches the component off, setEnabled comes back into
        // refresh, which must not create it twice. As `live_` is still false, nothing is
        // announced.
        component.created_ = true;
        ClassIndex::classes[component.classIndex_].everCreated = true;
        guarded(component, [&] { component.onCreate(); });
    }
    const bool live = component.enabled_ && component.object().activeInScene_ && !component.isDestroyed();
    if (live == component.live_) return;
    component.live_ = live;
    guarded(component, [&] { component.announceLive(live); });
}

void Stage::doom(Object& object) { doomedObjects.emplace_back(object); }
void Stage::doom(Component& component) { doomedComponents.emplace_back(component); }

void Stage::destroy(Object& object) {
    const Ref<Object> doomed = object;
    if (!doomed) return;
    // All get their last steps while all are still there.
    for (const auto component : object.getAllInChildren<Component>(/*inactiveToo=*/true)) {
        if (component) dismiss(*component);
    }
    if (!doomed) return;
    if (object.parent_) std::erase(object.parent_->children_, &object);
    bury(object);
}

void Stage::destroy(Component& component) {
    dismiss(component);
    if (component.isDestroyed()) return;
    bury(component);
    auto& siblings = component.object().components_;
    // Looked up only after bury, whose steps may have added components and so moved the entries.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Stage::dismiss(Component& component) {
    // With the switch off, refresh announces the end of being live before the destroy step. A
    // component that was never created gets neither.
    component.enabled_ = false;
    if (!component.created_) return;
    refresh(component);
    // Cleared before the step, so that a switch thrown inside it is only recorded.
    if (!std::exchange(component.created_, false)) return;
    guarded(component, [&] { component.announceDestroyed(); });
}

void Stage::bury(Object& object) {
    // The list is emptied first, so the loop runs over a copy that no step can change.
    for (Object* child : std::exchange(object.children_, {})) bury(*child);
    for (const auto& component : object.components_) bury(*component);
    ObjectIndex::byName.remove(object.name_, object.nameSeat_);
    ObjectIndex::byTag.remove(object.tag_, object.tagSeat_);
    object.active_ = object.activeInScene_ = false;
    // Only the ownership moves, so `object` stays valid below. Its components are freed along with
    // it.
    graveyard.push_back(std::move(objects[object.id().index]));
    object.retire();
    --livingObjects;
}

void Stage::bury(Component& component) {
    dismiss(component);  // one that was added or woken by another's last step
    ClassIndex::classes[component.classIndex_].members.leave(component.classSeat_);
    component.retire();
}

void Stage::sweep() {
    // By index, since last steps may doom more. What was doomed twice is skipped the second time,
    // as its Ref is empty by then.
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {
        if (const auto component = doomedComponents[i]) destroy(*component);
    }
    doomedComponents.clear();
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        if (const auto object = doomedObjects[i]) destroy(*object);
    }
    doomedObjects.clear();
    graveyard.clear();
}

int Stage::objectCount() { return livingObjects; }

std::vector<std::string> Stage::classesSeen() {
    std::vector<std::string> names;
    for (const auto& seen : ClassIndex::classes) {
        if (seen.everCreated) names.push_back(className(*seen.type));
    }
    std::ranges::sort(names);
    return names;
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before creation the switch is only recorded; refresh reads it after onCreate.
    if (created_) Stage::refresh(*this);
}

void Component::destroy() { Stage::doom(*this); }

}  // namespace lirrow
