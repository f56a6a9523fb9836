/*
 * Pins down the order in which the engine drives behaviours, routines, delayed calls and
 * destruction. Probe behaviours append a word to one shared log as their hooks run; a test then
 * steps frames by hand and compares the log with the sequence it expects, so a change in engine
 * order shows up as a changed string. What a probe does in mid-frame comes from a callback that
 * the test plugs into its frame step.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

std::string story;

/// What has been told since the last call.
std::string told() { return std::exchange(story, {}); }

struct Teller : Behaviour {
    // Starts as a lambda that does nothing, because calling an empty std::function throws.
    std::function<void()> inFrame = [] {};

    void onCreate() override { story += "create "; }
    void onStart() override { story += "start "; }
    void onFrame() override {
        // Logged before the callback runs, so whatever the callback triggers at once appears after
        // "frame ".
        story += "frame ";
        inFrame();
    }
    void onDisable() override { story += "disable "; }
    void onDestroy() override { story += "destroy "; }
};

struct EveryStep : Teller {
    void onFixedStep() override { story += format("fixed:{} ", Time::delta()); }
    void onAfterFrame() override { story += "after "; }
    void onAfterRender() override { story += "rendered "; }
    void onDrawScreen() override { story += "screen "; }

    Routine tell() {
        co_await nextFrame();
        story += "routine ";
        co_await endOfFrame();
        story += "end ";
    }
};

struct Sleeper : Behaviour {
    Routine nap(float duration) {
        co_await seconds(duration);
        story += "woke ";
    }
    Routine napTwice() {
        co_await nap(0.5f);
        co_await nap(0.5f);
    }
    Routine destroyItself() {
        co_await nextFrame();
        object().destroyNow();
        // The object is already gone here, yet the body runs on to its next co_await; only that
        // suspension ends it.
        story += "still here ";
        co_await nextFrame();
        story += "never ";
    }
    Routine fail() {
        co_await nextFrame();
        Ref<Object>()->destroy();
    }
};

using Frame = EngineTest;

TEST_F(Frame, StepsComeInOrder) {
    fps = 25;
    auto& teller = add<EveryStep>();
    teller.object().add<Animator>().addState("Only").event(0, [] { story += "animator "; });
    teller.start(teller.tell());
    teller.after(0, [] { story += "call "; });
    run();
    // At 25 frames a second a frame lasts 0.04 s, which holds two fixed steps of 0.02 s.
    // Time::delta() reads 0.02 inside them, not the length of the frame.
    EXPECT_EQ(told(), "create start fixed:0.02 fixed:0.02 frame call routine animator after rendered screen end ");
}

TEST_F(Frame, FrameTimeIsCappedAndScaled) {
    fps = 2;
    Time::setScale(0.5f);
    run();
    // A frame of 1/2 s is cut to 0.1 s first and scaled afterwards, giving 0.05 s. Scaling first
    // would give 0.25 s, and the cap would then leave 0.1 s.
    EXPECT_FLOAT_EQ(Time::realDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::delta(), 0.05f);
}

TEST_F(Frame, ACopyIsWholeBeforeItIsCreatedAndStartsInTheNextFrame) {
    const Template seed("Seed", [](Object& copy) {
        copy.add<Teller>();
        copy.add<Teller>().setEnabled(false);
        copy.addChild("Asleep").setActive(false).add<Teller>();
        story += "built ";
    });
    auto& planter = add<Teller>();
    planter.inFrame = [&] {
        seed.copy();
        planter.setEnabled(false);
    };
    run();
    // Two creates, not three: the disabled Teller is created too, but the one under the inactive
    // child has to wait for its activation.
    EXPECT_EQ(told(), "create start frame built create create disable ");
    run();
    // One start and one frame, from the copy's enabled Teller; the planter was disabled in the
    // frame before.
    EXPECT_EQ(told(), "start frame ");
    getObject("Seed(Clone)").child("Asleep").setActive(true);
    EXPECT_EQ(told(), "create ");
}

TEST_F(Frame, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefsForGood) {
    const Ref<Object> parent = place("Parent");
    const Ref<Teller> child = parent->addChild().add<Teller>();
    child->inFrame = [&] {
        parent->destroy();
        EXPECT_TRUE(child);
    };
    run();
    EXPECT_EQ(told(), "create start frame disable destroy ");
    // New components may take the place of the destroyed ones, and the old refs must stay empty
    // even then.
    for (int i = 0; i < 10; ++i) add<Teller>();
    EXPECT_FALSE(parent || child || findObject("Parent"));
}

TEST_F(Frame, AStepMayDestroyItsOwnObjectAndOthersAtOnce) {
    auto& first = add<Teller>();
    auto& second = add<Teller>();
    first.inFrame = [&] {
        second.object().destroyNow();
        // The second Teller goes first, so it is started but never gets its frame; then the first
        // ends itself while its own step is still running.
        first.object().destroyNow();
    };
    run(2);
    EXPECT_EQ(told(), "create create start start frame disable destroy disable destroy ");
}

TEST_F(Frame, AThrowIsReportedOnceAndTheFrameGoesOn) {
    place("Tower").addChild("Lamp").add<Teller>().inFrame = [] { std::vector<int>().at(1) = 0; };
    auto& sleeper = add<Sleeper>();
    sleeper.start(sleeper.fail());
    int frames = 0;
    add<Teller>().inFrame = [&] { ++frames; };
    run(3);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(logged("Teller on \"Tower/Lamp\""), 1);
    EXPECT_EQ(logged("empty reference"), 1);
    expectedErrors = 4;
}

TEST_F(Frame, RoutinesCountGameTimeAndOutliveDisabling) {
    auto& sleeper = add<Sleeper>();
    sleeper.start(sleeper.napTwice());
    sleeper.setEnabled(false);
    Time::setScale(0.5f);
    // Two naps of 0.5 s of game time at half speed take 2 s, or 120 frames at sixty a second.
    // After 59 frames not even the first nap is over.
    run(59);
    EXPECT_EQ(told(), "");
    run(61);
    EXPECT_EQ(told(), "woke woke ");
}

TEST_F(Frame, DeactivatingEndsRoutinesButNotDelayedCalls) {
    Object& parent = place("Parent");
    auto& sleeper = parent.addChild().add<Sleeper>();
    sleeper.start(sleeper.nap(0.1f));
    sleeper.after(0.1f, [] { story += "called "; });
    // Switching the parent off and straight on again is enough to end the child's nap, and it does
    // not resume.
    parent.setActive(false).setActive(true);
    runFor(1);
    EXPECT_EQ(told(), "called ");
}

TEST_F(Frame, ARoutineMayDestroyItsOwnObject) {
    auto& sleeper = add<Sleeper>();
    sleeper.start(sleeper.destroyItself());
    run(3);
    EXPECT_EQ(told(), "still here ");
}

}  // namespace
}  // namespace lirrow
