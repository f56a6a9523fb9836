/*
 * Gives each entity a slot in a shared table, reusing free ones, and takes the slot back when the
 * entity retires.
 */
#include "engine/scene/Ref.h"

#include "engine/system/Log.h"

namespace lirrow {
namespace {

std::vector<std::uint32_t> freeSlots;

}  // namespace

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    id_ = {freeSlots.back(), slots_[freeSlots.back()].generation};
    freeSlots.pop_back();
    slots_[id_.index].entity = this;
}

void Entity::retire() {
    // The raised generation stops existing ids from matching whoever gets the slot next.
    slots_[id_.index] = {nullptr, id_.generation + 1};
    freeSlots.push_back(id_.index);
}

void throwEmptyRef() { throw ScriptError("used an empty reference"); }

}  // namespace lirrow
