#pragma once

#include <deque>

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Destroys a few objects each frame, so that a large removal never stalls one.
class DelayedDestroy : public Behaviour {
public:
    /// Switches the object off at once. Both do nothing for an empty reference.
    static void AddToDestroyQueue(Ref<Object> doomed);
    /// Takes a hierarchy apart, children first.
    static void DissectAndDestroy(Ref<Object> root);

    int numberOfObjectsInTheQueue = 0;

private:
    void onFrame() override;
    Routine Dissect(Ref<Object> root);
    Routine Unload();

    static constexpr int objectsToDestroyPerFrame = 4, objectsToQueuePerFrame = 5;
    static inline std::deque<Ref<Object>> destroyQueue, parentQueue;
    bool needUnload = false;
};

}  // namespace lirrow
