/*
 * Drives an animator by triggers and floats and reads the result from an object it moves and from
 * a count of fired events. States are added first and then linked by transitions or tied to a
 * parameter. After that the tests only set parameters and let time run.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class Animation : public EngineTest {
protected:
    Animator& animator = add<Animator>();
    Object& target = place("Target");
    int events = 0;
};

TEST_F(Animation, ATriggerIsUsedOnceAndAStateHoldsItsEnd) {
    animator.addState("Rest");
    animator.addState("Rise", 1).moves(target, {{0, {}}, {1, {0, 0, 10}}}).event(0.75f, [&] { ++events; });
    animator.addTransition("Rest", "Rise", When::triggered("Go"));
    // Both ways listen to the same trigger. If "Go" were not used up by the first transition, the
    // animator would drop straight back to "Rest".
    animator.addTransition("Rise", "Rest", When::triggered("Go"));
    runFor(1);
    animator.setTrigger("Go");
    runFor(0.5f);
    // Half of the one second state has passed, so the target is halfway to 10, and the event at
    // 0.75 is still to come.
    EXPECT_NEAR(target.z(), 5, 1e-3);
    EXPECT_EQ(events, 0);
    runFor(3);
    EXPECT_EQ(animator.stateName(), "Rise");
    EXPECT_EQ(target.z(), 10);
    EXPECT_EQ(events, 1);
}

TEST_F(Animation, ALoopRunsAtItsParametersSpeedAndFiresEveryRound) {
    auto& spin = animator.addState("Spin", 1).event(0.5f, [&] { ++events; });
    spin.loops = true;
    spin.speedFrom = "Speed";
    animator.setFloat("Speed", 5);
    runFor(2);
    // Two seconds at speed 5 make ten rounds. The event lies mid-round, so small errors in time
    // cannot add or lose one at the end.
    EXPECT_EQ(events, 10);
}

TEST_F(Animation, APosedStateFollowsItsFloatUnlessDisabled) {
    animator.addState("Pages").moves(target, {{-1, {-10, 0, 0}}, {5, {50, 0, 0}}}).posedBy = "Blend";
    animator.setFloat("Blend", 2);
    run();
    // The float is used as the time on the curve: from -1 to 5 the x grows by 10 per unit, so 2
    // gives 20. Once disabled, the animator must ignore the 3 that would give 30.
    EXPECT_FLOAT_EQ(target.x(), 20);
    animator.setEnabled(false);
    animator.setFloat("Blend", 3);
    run();
    EXPECT_FLOAT_EQ(target.x(), 20);
}

}  // namespace
}  // namespace lirrow
