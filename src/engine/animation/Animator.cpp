/*
 * Advances the enabled animators once a frame. Each first takes at most one transition, then works
 * out the time in its state, hands that time to the tracks, and last calls the events passed on
 * the way. Conditions, triggers, speeds and posed times share one table of floats, in which a bool
 * or a trigger is 0 or 1.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Guard.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

Roster<Animator> animators;

}  // namespace

AnimationState& AnimationState::pose(std::function<void(float)> setter) {
    tracks_.push_back(std::move(setter));
    return *this;
}

AnimationState& AnimationState::moves(Ref<Object> object, Path positions) {
    return track(std::move(positions), [object](Vec3 position) { object->setLocalPosition(position); });
}

AnimationState& AnimationState::turns(Ref<Object> object, Path angles) {
    return track(std::move(angles), [object](Vec3 euler) { object->setLocalEuler(euler); });
}

AnimationState& AnimationState::scales(Ref<Object> object, Curve scales) {
    return track(std::move(scales), [object](float scale) { object->setLocalScale(scale); });
}

AnimationState& AnimationState::event(float time, std::function<void()> call) {
    events_.push_back({time, std::move(call)});
    return *this;
}

AnimationState& Animator::addState(std::string name, float duration) {
    // A deque doesn't move its elements when it grows at the end, so the returned reference stays
    // good while further states are added.
    return states_.emplace_back(std::move(name), duration);
}

void Animator::addTransition(std::string from, std::string to, When when) {
    transitions_.push_back({std::move(from), std::move(to), std::move(when)});
}

void Animator::setFloat(std::string_view parameter, float value) {
    // The name is copied into a string only for a parameter that is new.
    const auto found = parameters_.find(parameter);
    (found != parameters_.end() ? found->second : parameters_[std::string(parameter)]) = value;
}

float Animator::getFloat(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found == parameters_.end() ? 0 : found->second;
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find(states_, state, &AnimationState::name);
    if (found == states_.end()) throw ScriptError(format("the animator has no state \"{}\"", state));
    enter(found - states_.begin());
}

void Animator::enter(std::size_t state) {
    state_ = state;
    time_ = 0;
    justEntered_ = true;
}

void Animator::onEnable() { animators.join(*this, seat_); }

void Animator::onDisable() {
    animators.leave(seat_);
    // If the object itself went inactive, the animation begins again from the first state. If only
    // the animator was disabled, it keeps its state and time and goes on from there.
    if (!object().isActiveInScene()) enter(0);
}

void Animator::advanceAll() {
    animators.forEach([](Animator& animator) {
        if (!animator.states_.empty()) guarded(animator, [&] { animator.advance(); });
    });
}

void Animator::advance() {
    takeTransition();
    const AnimationState& state = states_[state_];
    // Events fire if they lie after the old time and up to the new one. Minus infinity lets an
    // event at time 0 fire in the state's first frame.
    const float before = std::exchange(justEntered_, false) ? -infinity : time_;
    const float rate = speed * (state.speedFrom.empty() ? 1 : getFloat(state.speedFrom));
    const float reached = time_ + rate * Time::delta();
    const bool wraps = state.loops && state.duration > 0 && state.posedBy.empty();
    // A posed state takes the parameter as its time directly, so neither speed nor looping affects
    // it.
    const float now = !state.posedBy.empty() ? getFloat(state.posedBy)
                      : wraps                ? wrap(reached, state.duration)
                                             : reached;

    // Stored before the events run, because an event may call play(), and the time of 0 set there
    // must not be overwritten.
    time_ = now;
    for (const auto& track : state.tracks_) track(now);
    const bool wrapped = wraps && reached >= state.duration;
    // With a duration of 2, going from 1.9 to 2.1 fires the events after 1.9 up to 2, then those
    // from the start up to 0.1.
    fireEvents(state, before, wrapped ? state.duration : now);
    if (wrapped) fireEvents(state, -infinity, now);
}

void Animator::fireEvents(const AnimationState& state, float from, float to) {
    for (const auto& event : state.events_) {
        if (event.time > from && event.time <= to) event.call();
    }
}

void Animator::takeTransition() {
    for (const auto& [from, to, when] : transitions_) {
        const bool triggered = when.test == When::Test::Triggered;
        // A transition from any state may re-enter the present state only by a trigger. A bool
        // that stays true would otherwise restart the state every frame.
        const bool leavesThisState = from == stateName() || (from == anyState && (to != stateName() || triggered));
        if (!leavesThisState || !holds(when)) continue;
        // The trigger is used up here, so it can't cause a second transition in the next frame.
        if (triggered) setFloat(when.parameter, 0);
        return play(to);
    }
}

bool Animator::holds(const When& when) const {
    switch (when.test) {
        case When::Test::Triggered:
        case When::Test::IsTrue: return getBool(when.parameter);
        case When::Test::IsFalse: return !getBool(when.parameter);
    }
    return false;
}

}  // namespace lirrow
