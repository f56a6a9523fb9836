/*
 * Runs routines and delayed calls on behalf of their owners. Starting a routine runs it at once up
 * to its first wait; runDue and runEndOfFrame then resume those whose wait is over, and sweep
 * removes the ended ones. Both queues are lists, so entries stay in place while running code adds
 * more.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Guard.h"

namespace lirrow {
namespace {

/// Sums of frame times are not exact.
constexpr double tolerance = 1e-9;

}  // namespace

Wait nextFrame() { return {Wait::Kind::NextFrame}; }
Wait seconds(float duration) { return {Wait::Kind::GameTime, duration}; }
Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

const Wait* Routine::advance() {
    promise_type& promise = handle_.promise();
    do {
        // The innermost routine goes first. When it ends, its caller resumes in the same call, and
        // the loop repeats if that awaits another routine, which has not begun yet.
        if (promise.inner) {
            if (const Wait* wait = promise.inner->advance()) return wait;
            promise.inner.reset();
        }
        handle_.resume();
    } while (promise.inner);
    return handle_.done() ? nullptr : &promise.wait;
}

void Behaviour::start(Routine routine) {
    if (!object().isActiveInScene()) return;
    Scheduler::routines_.push_back({std::move(routine), *this, routineEra_});
    Scheduler::resume(Scheduler::routines_.back());
}

void Behaviour::after(float gameSeconds, std::function<void()> call) {
    Scheduler::callLater(*this, gameSeconds, [this, call = std::move(call)] { guarded(*this, call); });
}

void Scheduler::callLater(Entity& owner, float gameSeconds, std::function<void()> call) {
    calls_.push_back({Time::now_ + gameSeconds, owner, std::move(call)});
}

void Scheduler::runDue() {
    runDelayedCalls();
    resumeAll(isDue);
}

void Scheduler::runEndOfFrame() {
    resumeAll([](const Running& running) { return running.wait->kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::sweep() {
    std::erase_if(routines_, [](const Running& running) { return !isAlive(running); });
}

void Scheduler::runDelayedCalls() {
    auto next = calls_.begin();
    // Counting the entries beforehand leaves calls added meanwhile for a later pass.
    for (auto left = calls_.size(); left > 0; --left) {
        const auto delayed = next++;
        // A call whose owner is gone falls through and is erased without being made.
        if (delayed->owner && delayed->due > Time::now_ + tolerance) continue;
        if (delayed->owner) delayed->call();
        calls_.erase(delayed);
    }
}

void Scheduler::resumeAll(bool (*due)(const Running&)) {
    auto running = routines_.begin();
    for (auto left = routines_.size(); left > 0; --left, ++running) {
        if (isAlive(*running) && due(*running)) resume(*running);
    }
}

void Scheduler::resume(Running& running) {
    // Null while it runs, so a nested pass skips it. If advance throws, it stays null and the
    // routine counts as ended.
    running.wait = nullptr;
    guarded(*running.owner, [&] { running.wait = running.routine.advance(); });
    running.waitingSinceFrame = Time::frame();
    running.waitingSince = Time::now_;
}

bool Scheduler::isAlive(const Running& running) {
    return running.wait && running.owner && running.owner->routineEra_ == running.era;
}

bool Scheduler::isDue(const Running& running) {
    // Makes even seconds(0) last until another frame.
    if (running.waitingSinceFrame == Time::frame()) return false;
    const Wait& wait = *running.wait;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return true;
        // A wait of 0.5 begun at 2.0 is over at 2.4999999999, as the tolerance covers the
        // shortfall.
        case Wait::Kind::GameTime: return Time::now_ - running.waitingSince + tolerance >= wait.seconds;
        case Wait::Kind::Flag: return !wait.flag || *wait.flag;
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

}  // namespace lirrow
