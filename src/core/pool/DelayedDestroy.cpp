/*
 * Spreads the removal of whole hierarchies over frames by way of two static queues. Each waiting
 * root starts a routine that feeds its pieces into the destroy queue, which is emptied from the
 * front a few at a time. Once that queue has run dry, unused assets are released after a short
 * wait.
 */
#include "core/pool/DelayedDestroy.h"

#include "engine/scene/Scenes.h"

namespace lirrow {

void DelayedDestroy::AddToDestroyQueue(Ref<Object> doomed) {
    if (!doomed) return;
    doomed->setActive(false);
    destroyQueue.push_back(doomed);
}

void DelayedDestroy::DissectAndDestroy(Ref<Object> root) {
    if (root) parentQueue.push_back(root);
}

void DelayedDestroy::onFrame() {
    for (int attempt = 0; attempt < objectsToDestroyPerFrame; ++attempt) {
        // Taken before the pop, so it reaches 0 only on a pass that finds the queue empty. Four
        // queued objects count 4, 3, 2, 1 in one frame; if none are added, the unload starts in
        // the next.
        numberOfObjectsInTheQueue = static_cast<int>(destroyQueue.size());
        if (destroyQueue.empty()) break;
        // An emptied reference is skipped but still uses up one of the frame's attempts.
        if (destroyQueue.front()) destroyQueue.front()->destroy();
        destroyQueue.pop_front();
    }

    for (; !parentQueue.empty(); parentQueue.pop_front()) {
        if (parentQueue.front()) start(Dissect(parentQueue.front()));
    }

    if (needUnload && numberOfObjectsInTheQueue == 0) start(Unload());
    needUnload = numberOfObjectsInTheQueue > 0;
}

Routine DelayedDestroy::Dissect(Ref<Object> root) {
    std::vector<Ref<Object>> pieces = root->family();
    root->setActive(false);
    // Twelve pieces are queued as 5, 5 and 2 over three frames, from the back of the list.
    for (int queued = 1; !pieces.empty(); ++queued) {
        AddToDestroyQueue(pieces.back());
        pieces.pop_back();
        if (queued % objectsToQueuePerFrame == 0) co_await nextFrame();
    }
}

Routine DelayedDestroy::Unload() {
    co_await nextFrame();
    co_await seconds(1);
    co_await Scenes::releaseUnusedAssets();
}

}  // namespace lirrow
