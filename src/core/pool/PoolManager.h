#pragma once

#include <deque>
#include <map>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// An object that is handed out and given back instead of being made and destroyed.
class PoolObject : public Behaviour {
public:
    int poolKey = 0;  ///< the identity of its template

    /// Runs at every hand-out, once the copy is active and placed; the first time, before its start step.
    virtual void OnObjectReuse() {}
    /// Gives this copy back.
    void DisableSelf();
};

/// Keeps a pool of inactive copies for each template.
class PoolManager : public Behaviour, public OnePerScene<PoolManager> {
public:
    /// Does nothing if the template has a pool. The first copies exist at once, the rest within a few frames.
    void CreatePool(const Template& prefab, int poolSize, Ref<Object> parent = {});
    /// The copy that has been free longest or, with none free, the one in use longest. Empty without a pool.
    Ref<Object> ReuseObject(const Template& prefab, Vec3 position, Rotation rotation = {});
    bool HasDisablePoolObject(const Template& prefab) const;
    void EnqueueDisableObject(int poolKey, Object& copy);

private:
    /// Both lists hold their oldest first.
    struct PoolObjectContainer {
        std::deque<Ref<Object>> activeList, disbaleQueue;
    };

    Routine Fill(Template prefab, int poolSize, Ref<Object> holder);

    static constexpr int MAX_INSTANCES_PER_FRAME = 10;
    std::map<int, PoolObjectContainer> poolDictionary;
};

}  // namespace lirrow
