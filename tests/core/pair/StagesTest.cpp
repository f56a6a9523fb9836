/*
 * Plays the journey from the lake to the ending and checks when each stage begins and what speeds,
 * sizes and time scales hold in it. The tests mostly wait for a state with timeUntil, which also
 * returns the game time that took, and so chain one stage to the next; an early stage that fails
 * to come upsets the checks after it. Between waits they hold the stars together with keepTogether
 * or release them with letGo, depending on whether the game has to move them itself. TowerTop
 * repeats the end of the journey at several frame rates.
 */
#include "core/flow/LoadLevelTransition.h"
#include "core/flow/SlowModManager.h"
#include "core/shared_state/City.h"
#include "core/shared_state/FrontEnd.h"
#include "core/shared_state/SnowWind.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Time.h"
#include "scenes/World.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;
using LV6STAGE = Pair::LV6STAGE;
using EndState = Pair::EndState;
constexpr int a = Pair::a, b = Pair::b;

class Stages : public PairTest {
protected:
    Stages() { SnowWind::upDistMod = 1; }

    /// The game time that passes until a state has that value.
    template <class State>
    float timeUntil(const State& state, State wanted) {
        // The state is taken by reference, so the lambda reads its current value at each check. A
        // wait that runs out records a failure but still returns the elapsed time, and the test
        // goes on.
        const float from = Time::now();
        EXPECT_TRUE(runUntil([&] { return state == wanted; }, 400)) << "never became " << static_cast<int>(wanted);
        return Time::now() - from;
    }

    // Ends the hit by force after three frames instead of waiting out its least time, so that many
    // strikes fit into a moment. The frames on both sides let the game notice the start and the
    // end.
    void strikeAndRecover(int star) {
        Pair::HitStart(star);
        run(3);
        Pair::HitForceEnd(star);
        run(2);
    }
};

TEST_F(Stages, LeadFromTheLakeToTheMeteors) {
    keepTogether();
    timeUntil(Pair::gameStage, STAGE::ATTEMPT);
    // ATTEMPT may last a single frame: at 60 frames a second that is about 0.017 s.
    EXPECT_LT(timeUntil(Pair::gameStage, STAGE::I), 0.02f);
    timeUntil(Pair::gameStage, STAGE::II);
    EXPECT_NEAR(starB.z(), world::stageII, 1);
    EXPECT_NEAR(Pair::upSpeed[b], 12.75f, 0.01);
    EXPECT_EQ(Pair::upDist, 10);
    EXPECT_FALSE(Pair::a2Tr->isActive());
    timeUntil(Pair::gameStage, STAGE::III);
    EXPECT_NEAR(starB.z(), world::stageIII, 1);

    runFor(40);
    CityFinish::isFinished = true;
    EXPECT_NEAR(timeUntil(Pair::gameStage, STAGE::IV), 31, 0.05);
    runFor(15);
    EXPECT_EQ(Pair::upSpeed[a], 35);
    EXPECT_GT(Pair::speedingTrailBoostSp[a], 20);
    EXPECT_EQ(Pair::xDistMax, 200);

    // In the snow star A gives out, and star B comes back for it.
    timeUntil(Pair::gameStage, STAGE::V);
    EXPECT_GT(timeUntil(Pair::isHit[a], true), 1);
    EXPECT_EQ(Pair::speedingTrailBoostSp[a], 0);
    // Star B must be free to move, or it could not come back for star A.
    letGo();
    EXPECT_LT(timeUntil(Pair::isHit[a], false), 30);
    keepTogether();
    timeUntil(Pair::gameStage, STAGE::VI);
    timeUntil(Pair::Lv6Stage, LV6STAGE::ENTER);
    EXPECT_NEAR(starB.z(), world::asteroids, 1);
}

TEST_F(Stages, SinkWhenApartButNotBelowACheckpoint) {
    startAt(STAGE::III, {0, 0, 2500});
    starA.setX(50);
    runFor(10);
    EXPECT_NEAR(Pair::upSpeed[b], -12.75f, 0.01);
    EXPECT_NEAR(starA.z(), starB.z(), 4);

    // With the checkpoint 200 above it, star B has to rise although the pair is still apart. The
    // lift of 20 outweighs the sinking speed of 12.75, a gain of 7.25 in the one second measured
    // below.
    Pair::checkPointZPos = starB.z() + 200;
    runFor(5);
    const float before = starB.z();
    runFor(1);
    EXPECT_NEAR(starB.z() - before, 20 - 12.75f, 0.1);
}

TEST_F(Stages, FallOnlyForAHitOnStarBAfterEnoughOthers) {
    pair.forcedTwoPlayerMod = true;
    startAt(STAGE::VI, {0, 0, world::asteroids + 50});
    // Star B is struck three times with no hit on star A before it, then once after a single one,
    // and the stage stays ENTER. The three strikes on star A at the end don't start the fall
    // either; that takes the next one on star B.
    for (const int star : {b, b, b, a, b, a, a, a}) {
        strikeAndRecover(star);
        ASSERT_EQ(Pair::Lv6Stage, LV6STAGE::ENTER);
    }
    EXPECT_TRUE(camera.get<MotionBlur>().enabled());
    EXPECT_NEAR(camera.get<MotionBlur>().blurAmount, 1.2f, 0.01);
    strikeAndRecover(b);
    EXPECT_EQ(Pair::Lv6Stage, LV6STAGE::FALL);
}

TEST_F(Stages, RunThroughTheFallTheRevivalTheDeathAndTheEnding) {
    startAt(STAGE::VI, {80, 0, world::asteroids + 50});
    keepTogether();
    for (int hit = 0; hit < 3; ++hit) strikeAndRecover(a);
    // This hit is not ended by force, as star B must still be down 10 s into the fall.
    Pair::HitStart(b);
    timeUntil(Pair::Lv6Stage, LV6STAGE::FALL);
    const float fell = Time::now();
    runFor(10);
    EXPECT_TRUE(Pair::isHit[b]);
    EXPECT_FLOAT_EQ(Time::scale(), 0.7f);
    EXPECT_FLOAT_EQ(SlowModManager::acMod, 0.3f);
    timeUntil(Pair::Lv6Stage, LV6STAGE::REVIVE);
    EXPECT_NEAR(Time::now() - fell, 17.7f, 0.1);

    const Vec3 size = starA.localScale();
    // One strike on star B leaves star A's size alone, even after 11 s. Only after the second has
    // star A grown to 5 by the time it nears world::death.
    strikeAndRecover(b);
    runFor(11);
    EXPECT_EQ(starA.localScale(), size);
    strikeAndRecover(b);
    ASSERT_TRUE(runUntil([&] { return starA.z() > world::death - 5; }, 100));
    EXPECT_NEAR(starA.localScale().x, 5, 0.01);
    EXPECT_NEAR(Pair::endBurningBrightnessMod, 1.3f, 0.01);
    timeUntil(Pair::Lv6Stage, LV6STAGE::DEATH);
    EXPECT_FALSE(starA.child("Spark").get<ParticleSystem>().emitting);
    EXPECT_NEAR(timeUntil(Pair::gameStage, STAGE::END), 15.2f, 0.1);
    EXPECT_FLOAT_EQ(Time::scale(), 0.5f);

    letGo();
    timeUntil(Pair::endState, EndState::STRAIGHTUP);
    EXPECT_EQ(starA.localScale().x, 2.3f);
    EXPECT_NEAR(starB.x(), world::centreX, 3);
    timeUntil(Pair::endState, EndState::LIGHTENED);
    EXPECT_NEAR(timeUntil(Pair::endState, EndState::END), 32, 0.1);
    EXPECT_LT(distance(starB.position(), {world::centreX, 0, world::endTowerTop}), 0.5f);
    // The range starts at 5 per second and gains 5 per second each second: 160 + 2560 = 2720 after
    // 32 s.
    EXPECT_NEAR(Pair::endLightenedRange, 5 * 32 + 2.5f * 32 * 32, 20);
    EXPECT_NEAR(camera.y(), 1550, 10);
    EXPECT_TRUE(CreditsOpening::showThank);

    const float ended = Time::now();
    ASSERT_TRUE(runUntil([] { return Scenes::current() == LevelIndex::TRANSITION; }));
    EXPECT_NEAR(Time::now() - ended, 2, 0.05);
}

class TowerTop : public Stages, public testing::WithParamInterface<int> {};

TEST_P(TowerTop, IsReachedFromAnEndingWithNoHeightLeftAndWithStarAAhead) {
    // Set before the stage starts, so that every frame of the test has this length.
    fps = GetParam();
    startAt(STAGE::END, {40, 0, world::endToFade});
    pin({41, 0, world::endToFade}, {40, 0, world::endToFade});
    run();
    letGo();
    ASSERT_TRUE(runUntil([&] { return starB.z() > world::endTowerTop - 40; }));
    starA.setZ(starB.z() + 12);  // the braking begins early
    EXPECT_LT(timeUntil(Pair::endState, EndState::LIGHTENED), 12);
    EXPECT_NEAR(starB.x(), world::centreX, 1);
}

// The steps range from 50 ms down to about 7 ms, and the same limits must hold for all of them.
INSTANTIATE_TEST_SUITE_P(FrameRates, TowerTop, testing::Values(20, 30, 60, 120, 144));

}  // namespace
}  // namespace lirrow
