/*
 * Answers searches by name, tag and class from indices instead of walking the object tree. Names
 * and tags lead to a roster of objects, from which the inactive ones are passed over.
 * `findComponents` goes through the classes known to `ClassIndex`, and remembers for each sought
 * type which of them are related to it.
 */
#include "engine/scene/Find.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Index.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

Ref<Object> firstActive(Roster<Object>* objects) {
    return objects ? objects->first([](const Object& object) { return object.isActiveInScene(); }) : nullptr;
}

enum class Kinship : char { Unknown, Related, Unrelated };

/// Whether a class is or derives from the sought one is learnt from its first member, and remembered.
bool isRelated(Kinship& kinship, const ClassIndex::Class& candidate, Object::Filter filter) {
    // The filter needs a living member to test. A class without members stays unknown and is asked
    // again in the next search.
    if (kinship == Kinship::Unknown) {
        const Component* member = candidate.members.first([](const Component&) { return true; });
        if (member) kinship = filter(*member) ? Kinship::Related : Kinship::Unrelated;
    }
    return kinship == Kinship::Related;
}

}  // namespace

ObjectIndex ObjectIndex::byName, ObjectIndex::byTag;

void ObjectIndex::file(const std::string& key, Object& object, Seat& seat) {
    if (!key.empty()) objects_[key].join(object, seat);
}

void ObjectIndex::remove(const std::string& key, Seat& seat) {
    // An object with an empty key never took a seat, so `find` is not reached for it. The key must
    // be the one that the object was filed under.
    if (seat.taken()) find(key)->leave(seat);
}

Roster<Object>* ObjectIndex::find(std::string_view key) {
    const auto found = objects_.find(key);
    return found == objects_.end() ? nullptr : &found->second;
}

int ClassIndex::indexOf(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, int> indices;
    // The next free index is the present count of classes. Classes are never taken out here, so an
    // index stays good.
    const auto [entry, isNew] = indices.try_emplace(&type, static_cast<int>(classes.size()));
    if (isNew) classes.push_back({&type});
    return entry->second;
}

Ref<Object> findObject(std::string_view name) { return firstActive(ObjectIndex::byName.find(name)); }

Object& getObject(std::string_view name) {
    if (const auto found = findObject(name)) return *found;
    throw ScriptError(format("the scene has no object \"{}\"", name));
}

Ref<Object> findTagged(std::string_view tag) { return firstActive(ObjectIndex::byTag.find(tag)); }

std::vector<Ref<Object>> findAllTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    findAllTagged(tag, found);
    return found;
}

void findAllTagged(std::string_view tag, std::vector<Ref<Object>>& found) {
    // Cleared before the lookup, so that an unknown tag does not leave the last results in the
    // list.
    found.clear();
    Roster<Object>* tagged = ObjectIndex::byTag.find(tag);
    if (!tagged) return;
    tagged->forEach([&](Object& object) {
        if (object.isActiveInScene()) found.emplace_back(object);
    });
}

std::vector<Component*> findComponents(const std::type_info& type, Object::Filter filter, bool firstOnly) {
    static std::unordered_map<const std::type_info*, std::vector<Kinship>> kinships;
    auto& known = kinships[&type];
    // Classes may have been added since the last search for this type; their new entries start as
    // `Unknown`.
    known.resize(ClassIndex::classes.size());

    std::vector<Component*> found;
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (known[i] == Kinship::Unrelated || !isRelated(known[i], ClassIndex::classes[i], filter)) continue;
        // Returning true ends the walk through the roster. With `firstOnly` that happens at the
        // first active object, and the loop over the classes ends with it; otherwise it never
        // does. Results are grouped by class, in the order in which the classes were indexed.
        const auto isLast = [&](Component& member) {
            if (member.object().isActiveInScene()) found.push_back(&member);
            return firstOnly && !found.empty();
        };
        if (ClassIndex::classes[i].members.first(isLast)) break;
    }
    return found;
}

void throwNoneInScene(const std::type_info& type) { throw ScriptError("the scene has no " + className(type)); }

}  // namespace lirrow
