#pragma once

#include <list>

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Keeps the routines that wait and the calls that were put off.
class Scheduler {
public:
    static void runDue();
    static void runEndOfFrame();
    /// Forgets the routines that have ended.
    static void sweep();

private:
    friend class Behaviour;

    struct Running {
        Routine routine;
        Ref<Behaviour> owner;
        int era;
        const Wait* wait = nullptr;  ///< none once it has ended
        long waitingSinceFrame = 0;
        double waitingSince = 0;
    };
    struct DelayedCall {
        double due;
        Ref<Entity> owner;
        std::function<void()> call;
    };

    static void callLater(Entity& owner, float gameSeconds, std::function<void()> call);
    static void runDelayedCalls();
    static void resumeAll(bool (*isDue)(const Running&));
    static void resume(Running& running);
    static bool isAlive(const Running& running);
    static bool isDue(const Running& running);

    static inline std::list<Running> routines_;
    static inline std::list<DelayedCall> calls_;
};

}  // namespace lirrow
