/*
 * Runs the steps of behaviours. Going live puts a behaviour into `waiting_`; start drains that
 * queue, seats each live one in the roster of every step and calls onStart, and run then goes
 * through one roster per phase. A behaviour gives up a seat through skip, and all of them when it
 * is destroyed. Pauses and contacts don't use the rosters, so they check isRunning themselves.
 */
#include "engine/scene/Steps.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Stage.h"

namespace lirrow {

void Behaviour::skip(Step step) {
    const int index = static_cast<int>(step);
    Steps::takers_[index].leave(seats_[index]);
}

void Behaviour::announceLive(bool live) {
    // The flag keeps a behaviour that goes off and on again before its start from being queued
    // twice.
    if (live && !started_ && !std::exchange(waitingToStart_, true)) Steps::waiting_.emplace_back(*this);
    if (live) return onEnable();
    if (started_) onDisable();
}

void Behaviour::announceDestroyed() {
    for (int step = 0; step < static_cast<int>(Step::Count); ++step) skip(static_cast<Step>(step));
    stopRoutines();
    onDestroy();
}

void Steps::start() {
    Stage::createPending();
    // Whatever a start step makes joins the queue, and starts in this frame too.
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        Behaviour* behaviour = waiting_[i].get();
        if (!behaviour) continue;
        // Cleared even if the behaviour isn't live now, so that going live later queues it again.
        behaviour->waitingToStart_ = false;
        if (!behaviour->isLive()) continue;
        // Set before onStart, so that a behaviour that switches itself off there still gets its
        // onDisable.
        behaviour->started_ = true;
        for (std::size_t step = 0; step < takers_.size(); ++step)
            takers_[step].join(*behaviour, behaviour->seats_[step]);
        guarded(*behaviour, [&] { behaviour->onStart(); });
        // What the step added must be created now to join the queue while this loop still runs.
        Stage::createPending();
    }
    waiting_.clear();
}

void Steps::run(Behaviour::Step step, void (Behaviour::*call)()) {
    takers_[static_cast<int>(step)].forEach([call](Behaviour& behaviour) {
        // A behaviour that is switched off keeps its seat, and with it its place in the order.
        if (behaviour.isLive()) guarded(behaviour, [&] { (behaviour.*call)(); });
    });
}

void Steps::fixed() { run(Behaviour::Step::Fixed, &Behaviour::onFixedStep); }
void Steps::frame() { run(Behaviour::Step::Frame, &Behaviour::onFrame); }
void Steps::afterFrame() { run(Behaviour::Step::AfterFrame, &Behaviour::onAfterFrame); }
void Steps::afterRender() { run(Behaviour::Step::AfterRender, &Behaviour::onAfterRender); }
void Steps::drawScreen() { run(Behaviour::Step::DrawScreen, &Behaviour::onDrawScreen); }
void Steps::drawOutlines() { run(Behaviour::Step::DrawOutlines, &Behaviour::onDrawOutlines); }

void Steps::applicationPause(bool paused) {
    for (const auto behaviour : findAll<Behaviour>()) {
        if (behaviour && isRunning(*behaviour)) guarded(*behaviour, [&] { behaviour->onApplicationPause(paused); });
    }
}

void Steps::contact(Contact contact, Object& object, Object& other) {
    // In the order of Contact: Exit is 2 and picks onTriggerExit.
    static constexpr void (Behaviour::*calls[])(Object&) = {&Behaviour::onTriggerEnter, &Behaviour::onTriggerStay,
                                                            &Behaviour::onTriggerExit, &Behaviour::onCollision};
    // By index: a step may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (!behaviour || !isRunning(*behaviour)) continue;
        guarded(*behaviour, [&] { (behaviour->*calls[static_cast<int>(contact)])(other); });
    }
}

}  // namespace lirrow
