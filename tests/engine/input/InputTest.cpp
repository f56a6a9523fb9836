/*
 * Feeds raw key, touch, trigger and gamepad events and checks what the game reads from them frame
 * by frame. Events gather between frames and take effect in the next run().
 */
#include "support/EngineTest.h"

namespace lirrow {
namespace {

using Inputs = EngineTest;

std::array<bool, 3> stateOf(Key key) { return {Input::wentDown(key), Input::held(key), Input::wentUp(key)}; }

TEST_F(Inputs, ATapShorterThanAFrameIsNotLost) {
    // Pressed and released before any frame has run. The press must still show for one frame as
    // down and held, and the release moves to the next frame. The touch reads as Mouse0 in the
    // same way.
    hold(Key::Left);
    release(Key::Left);
    InputFeed::touch(7, {10, 20});
    InputFeed::lift(7);
    for (const auto expected : {std::array{true, true, false}, {false, false, true}, {false, false, false}}) {
        run();
        EXPECT_EQ(stateOf(Key::Left), expected);
        EXPECT_EQ(stateOf(Key::Mouse0), expected);
    }
    // The pointer keeps the last place that was touched, even with no finger left.
    EXPECT_EQ(Input::pointer(), Vec2(10, 20));
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(Inputs, TriggersHaveADeadZoneAndAPulledOutPadLetsGo) {
    InputFeed::trigger(Trigger::Left, 0.05f);
    InputFeed::trigger(Trigger::Right, 1);
    run();
    // A pull of 0.05 is within the dead zone and reads as exactly 0. The full pull also counts as
    // holding a key, Pad7.
    EXPECT_EQ(Input::axis("XboxLT"), 0);
    EXPECT_EQ(Input::axis("R2_WIN"), 1);
    EXPECT_TRUE(Input::held(Key::Pad7));
    InputFeed::gamepad(false);
    run();
    EXPECT_EQ(Input::axis("XboxRT"), 0);
    EXPECT_FALSE(Input::anyHeld());
}

}  // namespace
}  // namespace lirrow
