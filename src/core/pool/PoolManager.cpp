/*
 * Lends out copies of templates and takes them back, with one pool per template identity. A pool
 * must be created before copies are asked for, and a routine fills it in batches. Each copy
 * carries its pool's key, by which it finds its way back from the active list to the free one.
 * Handing out moves it the other way.
 */
#include "core/pool/PoolManager.h"

namespace lirrow {
namespace {

/// Skips copies that were destroyed with their holder.
Ref<Object> takeOldest(std::deque<Ref<Object>>& copies) {
    Ref<Object> copy;
    // The pop runs before the condition is tested again, so the copy that ends the search leaves
    // the list too.
    for (; !copy && !copies.empty(); copies.pop_front()) copy = copies.front();
    return copy;
}

}  // namespace

void PoolObject::DisableSelf() {
    PoolManager::instance().EnqueueDisableObject(poolKey, object());
    object().setActive(false);
}

void PoolManager::CreatePool(const Template& prefab, int poolSize, Ref<Object> parent) {
    // The entry exists before the routine starts, so a second call for the same template stops
    // here even while the first is still filling the pool.
    if (!poolDictionary.try_emplace(prefab.identity()).second) return;
    start(Fill(prefab, poolSize, parent ? *parent : object().addChild(prefab.name() + " Pool")));
}

Routine PoolManager::Fill(Template prefab, int poolSize, Ref<Object> holder) {
    // The template and the holder are held by value because the routine outlives the call that
    // started it. The holder is tested again after each wait, so filling stops once it is gone.
    for (int made = 1; made <= poolSize && holder; ++made) {
        Object& copy = prefab.copy({}, prefab.rotation(), holder);
        copy.get<PoolObject>().poolKey = prefab.identity();
        copy.setActive(false);
        poolDictionary[prefab.identity()].disbaleQueue.emplace_back(copy);
        if (made % MAX_INSTANCES_PER_FRAME == 0) co_await nextFrame();
    }
}

Ref<Object> PoolManager::ReuseObject(const Template& prefab, Vec3 position, Rotation rotation) {
    const auto found = poolDictionary.find(prefab.identity());
    if (found == poolDictionary.end()) {
        Log::warning("Create Pool before using PoolObject");
        return {};
    }
    PoolObjectContainer& pool = found->second;
    Ref<Object> copy = takeOldest(pool.disbaleQueue);
    // With none free, the copy longest in use is taken from wherever it stands. It then joins the
    // back of the active list as the newest, which keeps that list in order.
    if (!copy) copy = takeOldest(pool.activeList);
    if (!copy) return {};

    pool.activeList.push_back(copy);
    copy->setActive(true);
    copy->setPosition(position).setRotation(rotation);
    if (const auto pooled = copy->find<PoolObject>()) pooled->OnObjectReuse();
    return copy;
}

bool PoolManager::HasDisablePoolObject(const Template& prefab) const {
    const auto found = poolDictionary.find(prefab.identity());
    return found != poolDictionary.end() && !found->second.disbaleQueue.empty();
}

void PoolManager::EnqueueDisableObject(int poolKey, Object& copy) {
    const auto found = poolDictionary.find(poolKey);
    if (found == poolDictionary.end()) return;
    // A copy that is not in use has been given back already.
    if (std::erase(found->second.activeList, Ref(copy)) > 0) found->second.disbaleQueue.emplace_back(copy);
}

}  // namespace lirrow
