#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// One animation: keyed tracks bound to setters, and events along the way.
class AnimationState {
public:
    AnimationState(std::string name, float duration) : name(std::move(name)), duration(duration) {}

    std::string name;
    float duration;
    bool loops = false;
    std::string posedBy;    ///< a float parameter whose value is taken for the time
    std::string speedFrom;  ///< a float parameter that multiplies the speed

    /// Called with the state's time in every frame.
    AnimationState& pose(std::function<void(float time)> setter);
    template <class Value, class Setter>
    AnimationState& track(Keyed<Value> keys, Setter setter) {
        return pose([keys = std::move(keys), setter](float time) { setter(keys(time)); });
    }
    /// Tracks for an object's local placement.
    AnimationState& moves(Ref<Object> object, Path positions);
    AnimationState& turns(Ref<Object> object, Path angles);
    AnimationState& scales(Ref<Object> object, Curve scales);
    AnimationState& event(float time, std::function<void()> call);

private:
    friend class Animator;
    struct Event {
        float time;
        std::function<void()> call;
    };

    std::vector<std::function<void(float)>> tracks_;
    std::vector<Event> events_;
};

/// When a transition is taken.
struct When {
    enum class Test { Triggered, IsTrue, IsFalse };

    static When triggered(std::string parameter) { return {Test::Triggered, std::move(parameter)}; }
    static When is(std::string parameter, bool value = true) {
        return {value ? Test::IsTrue : Test::IsFalse, std::move(parameter)};
    }

    Test test;
    std::string parameter;
};

/// Plays one of its states at a time, beginning with the first, and anew whenever its object becomes active again.
/// While it is disabled it sets nothing. A parameter that was never set is 0 or false.
class Animator : public Component {
public:
    static constexpr const char* anyState = "";

    float speed = 1;

    AnimationState& addState(std::string name, float duration = 0);
    void addTransition(std::string from, std::string to, When when);

    void setFloat(std::string_view parameter, float value);
    float getFloat(std::string_view parameter) const;
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    bool getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }
    /// Stays set until a transition uses it.
    void setTrigger(std::string_view parameter) { setFloat(parameter, 1); }

    void play(std::string_view state);
    const std::string& stateName() const { return states_.at(state_).name; }

    /// For the engine.
    static void advanceAll();

private:
    struct Transition {
        std::string from, to;
        When when;
    };

    void onEnable() override;
    void onDisable() override;
    void enter(std::size_t state);
    void advance();
    void takeTransition();
    bool holds(const When& when) const;
    void fireEvents(const AnimationState& state, float from, float to);

    std::deque<AnimationState> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, float, std::less<>> parameters_;
    std::size_t state_ = 0;
    float time_ = 0;
    bool justEntered_ = true;
    Seat seat_;
};

}  // namespace lirrow
