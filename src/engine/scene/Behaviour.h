#pragma once

#include <array>
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/scene/Find.h"
#include "engine/scene/Routine.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace lirrow {

/// A piece of the game's logic on an object. Override the steps that it needs; they are listed in the order of a frame.
/// It gets them while it is live, and none but `onCreate` and `onEnable` before `onStart`.
class Behaviour : public Component {
public:
    /// Runs it at once up to its first wait. It goes on while the component is disabled, and ends when the object
    /// is deactivated. Nothing happens on an inactive object.
    void start(Routine routine);
    void stopRoutines() { ++routineEra_; }

    /// Calls back after so much game time, unless this component has been destroyed by then.
    void after(float gameSeconds, std::function<void()> call);

private:
    friend class Steps;
    friend class Scheduler;
    enum class Step { Fixed, Frame, AfterFrame, AfterRender, DrawScreen, DrawOutlines, Count };

    virtual void onStart() {}
    virtual void onFixedStep() { skip(Step::Fixed); }

    /// Contacts of this object's collider with that of another.
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerStay(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    /// Two solid colliders met.
    virtual void onCollision(Object& /*other*/) {}

    virtual void onFrame() { skip(Step::Frame); }
    virtual void onAfterFrame() { skip(Step::AfterFrame); }
    virtual void onAfterRender() { skip(Step::AfterRender); }
    /// The screen-drawing pass: see `Screen`. It runs once a frame, also when nothing is shown.
    virtual void onDrawScreen() { skip(Step::DrawScreen); }
    /// Only when the developer asked for outlines: see `Outlines`.
    virtual void onDrawOutlines() { skip(Step::DrawOutlines); }

    /// The application lost the player's attention, or got it back.
    virtual void onApplicationPause(bool /*paused*/) {}

    /// A step that was not overridden takes itself off the engine's list.
    void skip(Step step);
    void announceLive(bool live) final;
    void announceInactive() final { stopRoutines(); }
    void announceDestroyed() final;

    bool started_ = false, waitingToStart_ = false;
    int routineEra_ = 0;
    std::array<Seat, static_cast<int>(Step::Count)> seats_;
};

}  // namespace lirrow
