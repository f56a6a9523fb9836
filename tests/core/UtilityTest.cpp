/*
 * Checks the small helpers for stepping, limiting, measuring and finding the stars, with a fixed
 * frame time so that results can be worked out by hand.
 */
#include "core/Utility.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class Helpers : public EngineTest {
protected:
    Helpers() {
        fps = 50;
        run();  // every helper below steps by this frame's time, 0.02 s
    }
};

TEST_F(Helpers, ApproachStepsWithoutOvershootAndLerpLandsOnItsTarget) {
    float value = 0;
    std::vector<float> steps;
    // The comma operator steps first and then yields the new value. Each step is 10 × 0.02 = 0.2,
    // so the fifth arrives at 1 and the last two must stay there.
    for (int i = 0; i < 7; ++i) steps.push_back((Utility::Approach(value, 1, 10), value));
    EXPECT_NEAR(steps[0], 0.2f, 1e-6);
    EXPECT_NEAR(steps[3], 0.8f, 1e-6);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(steps.back(), 1);  // exactly, and never beyond

    float stuck = 3;
    Utility::Approach(stuck, 1, 0);
    EXPECT_EQ(stuck, 3);

    float lerped = 2;
    Utility::LerpApproach(lerped, 10.f, 100);  // 100 × 0.02 is past the whole way
    EXPECT_EQ(lerped, 10);
    // 25 × 0.02 is half the way, from 10 to 5.
    Utility::LerpApproach(lerped, 0.f, 25);
    EXPECT_NEAR(lerped, 5, 1e-5);
}

TEST_F(Helpers, LimitsTakeTheirBoundsInEitherOrder) {
    for (const auto& [value, limited] : {std::pair{7.f, 5.f}, {-9.f, -5.f}, {2.f, 2.f}}) {
        float inReverse = value, inOrder = value;
        Utility::LimitValue(inReverse, 5, -5);
        Utility::LimitValue(inOrder, -5, 5);
        EXPECT_EQ(inReverse, limited) << value;
        EXPECT_EQ(inOrder, limited) << value;
    }
}

TEST_F(Helpers, DistancesAndRectanglesLieInThePlayPlane) {
    // The y values are ignored: 3 in x and 4 in z make 5.
    EXPECT_EQ(Utility::Distance2D(Vec3{0, 100, 0}, Vec3{3, -7, 4}), 5);

    const Object& rectangle = place("Rectangle", {10, 50, 20});
    // 8 wide and 4 high about (10, 20) reaches from 6 to 14 in x and from 18 to 22 in z, with the
    // edges outside.
    const auto inside = [&](Vec3 at) { return Utility::WithinRect(place("Target", at), rectangle, 8, 4); };
    EXPECT_TRUE(inside({13.9f, -80, 21.9f}));
    EXPECT_FALSE(inside({14, 0, 20}));  // on the edge
    EXPECT_FALSE(inside({10, 0, 18}));
}

TEST_F(Helpers, TheStarsAreFoundAgainOnceTheirSceneHasGone) {
    const Ref<Object> first = place("Char1");
    EXPECT_EQ(Utility::GetATr(), first);
    // The first lookup may be remembered, but it must not outlive its object. A star that is
    // missing gives an empty Ref.
    first->destroyNow();
    const Ref<Object> second = place("Char1", {0, 0, 40});
    run();
    EXPECT_EQ(Utility::GetATr(), second);
    EXPECT_EQ(Utility::GetBTr(), Ref<Object>{});
}

TEST_F(Helpers, TheScreensShapeIsMeasuredAgainstTheOldPhoneOnce) {
    Screen::setSize({2048, 1536});
    EXPECT_NEAR(Utility::widthRatioComparedToIphone5(), 0.7511737f, 1e-6);
    // (2048 / 1536) / (1136 / 640) is about 0.751. Measured anew, this size would give 1, so the
    // first result has been kept.
    Screen::setSize({1136, 640});
    EXPECT_NEAR(Utility::widthRatioComparedToIphone5(), 0.7511737f, 1e-6);
}

}  // namespace
}  // namespace lirrow
