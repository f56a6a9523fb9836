/*
 * Tests the way from keys, touches and triggers to the sideways speed of star A, and the hopping
 * of the stars on the lake. Input is fed in first and takes effect in the next frame, so the
 * helpers run a frame before they read the result. Steering is shut until
 * CharacterManager::reachGround is true; tests that only care about which side is pressed set it
 * themselves rather than wait for star A to come down. The pressed sides are compared as a short
 * string in the fixed order L, R, l, r.
 */
#include "core/pool/PoolManager.h"
#include "core/shared_state/Lights.h"
#include "core/shared_state/SnowWind.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;
using Scheme = Pair::iOS_CONTROL_SCHEME;

class Steering : public PairTest {
protected:
    /// "L" and "R" for player 1, "l" and "r" for player 2.
    static std::string pressed() {
        return std::string(Pair::InputLeft() ? "L" : "") + (Pair::InputRight() ? "R" : "") +
               (Pair::InputLeft2P() ? "l" : "") + (Pair::InputRight2P() ? "r" : "");
    }

    // The finger is not lifted, so a further call drags the same finger to the new place.
    std::string touching(Vec2 pixel) {
        InputFeed::touch(1, pixel);
        run();
        return pressed();
    }

    /// Per second, in one frame from rest, with star A that far to the right of star B.
    float acceleration(STAGE stage, float offset, std::initializer_list<Key> keys) {
        // Starting the stage anew puts the pair back at rest. The speed after one frame times the
        // frame rate is then the acceleration: 10 per second shows as 1/6 after a frame at 60.
        startAt(stage, {0, 0, 100});
        starA.setX(offset);
        for (const Key key : keys) hold(key);
        run();
        for (const Key key : keys) release(key);
        return Pair::xSpeed[Pair::a] * fps;
    }
};

TEST_F(Steering, WaitsUntilStarAHasComeDownUntouched) {
    hold(Key::Left);
    hold(Key::D);
    InputFeed::touch(1, {10, 10});
    runFor(8);
    EXPECT_EQ(pressed(), "");
    EXPECT_EQ(starA.x(), -40);

    InputFeed::lift(1);
    run(2);
    EXPECT_EQ(pressed(), "Lr");
    runFor(3);
    // At even 10 per second, the weakest push in the next test, three seconds would give 30; so 12
    // is a limit.
    EXPECT_EQ(Pair::xSpeed[Pair::a], -12);
}

TEST_F(Steering, TurnsBackTwiceAsHardAsItLeavesAndPrefersLeft) {
    EXPECT_NEAR(acceleration(STAGE::PRE, 30, {Key::Right}), 10, 1e-3);
    EXPECT_NEAR(acceleration(STAGE::PRE, 30, {Key::Left}), -20, 1e-3);
    EXPECT_NEAR(acceleration(STAGE::I, -30, {Key::Right}), 40, 1e-3);
    EXPECT_NEAR(acceleration(STAGE::I, -30, {Key::Left, Key::Right}), -20, 1e-3);
}

TEST_F(Steering, IsDoubledWithAGustAndOnlyStrugglesBackAgainstIt) {
    // Set once for all the calls below, so startAt must leave it as it is.
    SnowWind::blowState = SnowWind::BLOW_STATE::BLOW;
    EXPECT_NEAR(acceleration(STAGE::V, 30, {Key::Right}), 40, 1e-3);
    EXPECT_NEAR(acceleration(STAGE::V, 30, {Key::Left, Key::Right}), -8, 1e-3);
    EXPECT_NEAR(acceleration(STAGE::V, -30, {Key::Left}), 0, 1e-3);
    // Left is still asked first but gains nothing here, as it leads away against the gust. Right
    // then takes over, with the returning 40 doubled to 80.
    EXPECT_NEAR(acceleration(STAGE::V, -30, {Key::Left, Key::Right}), 80, 1e-3);

    SnowWind::directionState = SnowWind::DIRECTION::LEFT;
    // Now Left goes with the gust and keeps its precedence: the leaving 20 doubled, not the 8 that
    // Right would give.
    EXPECT_NEAR(acceleration(STAGE::V, -30, {Key::Left, Key::Right}), -40, 1e-3);
    EXPECT_NEAR(acceleration(STAGE::V, -30, {Key::Right}), 8, 1e-3);
}

TEST_F(Steering, CannotLeaveTheLakeOrTheTether) {
    startAt(STAGE::PRE, {});
    starA.setX(Pair::BOUNDARY_LEFT_DEFAULT);
    starB.setZ(5000);  // out of reach
    hold(Key::Left);
    runFor(10);
    EXPECT_NEAR(starA.x(), Pair::BOUNDARY_LEFT_DEFAULT - 20, 0.1);

    // Left is still held from above, so star A pulls away until the tether stops it.
    startAt(STAGE::VI, {0, 0, 12000});
    runFor(30);
    EXPECT_NEAR(starB.x() - starA.x(), 80, 12);
}

TEST_F(Steering, FollowsTheHarderPulledTrigger) {
    Pair::reachGround = true;
    for (const auto& [left, right, expected] : {std::tuple{0.f, 0.f, ""}, {0.8f, 0.5f, "L"}, {0.5f, 1.f, "R"}}) {
        InputFeed::trigger(Trigger::Left, left);
        InputFeed::trigger(Trigger::Right, right);
        run();
        EXPECT_EQ(pressed(), expected);
    }
}

TEST_F(Steering, SplitsTheScreenBetweenThePlayers) {
    struct Case {
        bool twoPlayers;
        Scheme scheme;
        Vec2 share;
        const char* expected;
    };
    constexpr Scheme rows = Scheme::HORIZONTAL_SPLIT, strips = Scheme::VERTICAL_SPLIT;
    // A lone player has the two halves of the screen in either scheme, and the exact middle
    // presses nothing. For two players, rows give the low part to player 2 and the rest to player
    // 1, each cut into left and right; strips are four quarters side by side, with a dead border
    // at 0.75.
    constexpr Case cases[] = {
        {false, strips, {0.3, 0.5}, "L"}, {false, rows, {0.6, 0.1}, "R"},  {false, rows, {0.5, 0.5}, ""},
        {true, rows, {0.2, 0.2}, "l"},    {true, rows, {0.8, 0.2}, "r"},   {true, rows, {0.2, 0.4}, "L"},
        {true, rows, {0.8, 0.9}, "R"},    {true, strips, {0.1, 0.5}, "l"}, {true, strips, {0.3, 0.5}, "r"},
        {true, strips, {0.6, 0.5}, "L"},  {true, strips, {0.75, 0.5}, ""}, {true, strips, {0.9, 0.5}, "R"},
    };
    Pair::reachGround = true;
    for (const auto& [twoPlayers, scheme, share, expected] : cases) {
        pair.forcedTwoPlayerMod = twoPlayers;
        Pair::iOSControlScheme = scheme;
        EXPECT_EQ(touching({share.x * 1280, share.y * 720}), expected) << share.x << ", " << share.y;
    }
}

TEST_F(Steering, GivesEachPlayerAJoystickThatTrailsTheFinger) {
    Pair::reachGround = true;
    Pair::iOSControlScheme = Scheme::JOYSTICK;
    EXPECT_EQ(touching({900, 100}), "");
    EXPECT_EQ(touching({800, 100}), "L");
    // The centre has followed the finger from 900 to near 800. Had it stayed, 820 would still be
    // left; now it is neutral, and one pixel more is right.
    EXPECT_EQ(touching({820, 100}), "");
    EXPECT_EQ(touching({821, 100}), "R");

    pair.forcedTwoPlayerMod = true;
    run();
    for (const float x : {300, 280}) {
        InputFeed::touch(2, {x, 100});
        run();
    }
    // Finger 1 still rests at 821 and keeps steering player 1 while finger 2 steers player 2.
    EXPECT_EQ(pressed(), "Rl");
}

TEST_F(Steering, HopsOnTheLakeWithARippleForEachDipAndAReflectionBelow) {
    struct Ripple : PoolObject {
        void OnObjectReuse() override { laid->push_back(object().z()); }
        std::vector<float>* laid = nullptr;
    };
    std::vector<float> laid;
    const Template ripple{"Ripple", [&](Object& copy) { copy.add<Ripple>().laid = &laid; }};
    add<LakeRipples>().waveTriplePrefab = ripple;
    // Two copies are enough although more ripples are laid, since each hand-out is recorded as it
    // happens.
    PoolManager::instance().CreatePool(ripple, 2);

    runFor(7);
    laid.clear();
    int dips = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const bool falling = Pair::upSpeed[Pair::a] <= 0;
        run();
        // A dip is the frame in which the speed turns from falling or still to rising.
        dips += falling && Pair::upSpeed[Pair::a] > 0;
        ASSERT_GT(starA.z(), -0.2f);
    }
    EXPECT_GT(dips, 3);
    // One more or less is allowed, as a dip at either end of the 400 frames may have its ripple
    // outside them.
    EXPECT_NEAR(std::ranges::count(laid, -2.3f), dips, 1);
    EXPECT_GT(std::ranges::count(laid, -1.25f), 3);
    // Each star is mirrored about its own level, half the constant: -2.25 for star A and -1.25 for
    // star B. At a height of 2, star A's image lies at -6.5.
    EXPECT_FLOAT_EQ(Pair::a2Tr->z(), -4.5f - starA.z());
    EXPECT_FLOAT_EQ(Pair::b2Tr->z(), -2.5f - starB.z());
}

TEST_F(Steering, DemoPilotFindsStarBAndTakesOff) {
    // The condition also flies: each check lets the pilot act before it looks at the height.
    const auto aloft = [&] {
        pair.PlayerAI();
        return starB.z() > 50;
    };
    EXPECT_TRUE(runUntil(aloft));
}

}  // namespace
}  // namespace lirrow
