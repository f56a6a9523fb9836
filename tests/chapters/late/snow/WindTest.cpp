/*
 * Checks the wind of the snow chapter, both the director that stages gusts and the things that
 * answer to it, from zones and shields to clouds and ice. A gust passes from NONE through PRE, the
 * warning, to BLOW, and by TO_NONE back to NONE. Phase, speed and direction are static, so tests
 * read them through the Director alias, and some write them straight in place of a director. With
 * a director, the wind must settle before a gust is asked for, because a request made while it
 * turns is dropped.
 */
#include "SnowTest.h"
#include "chapters/late/snow/stairs/Ladders.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "chapters/late/snow/warmth/Freeze.h"
#include "chapters/late/snow/wind/EarlierWinds.h"
#include "chapters/late/snow/wind/Shields.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "chapters/late/snow/wind/Snowfall.h"
#include "chapters/late/snow/wind/Zones.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "core/flow/SlowModManager.h"
#include "core/shared_state/FrontEnd.h"

namespace lirrow {
namespace {

using Director = SnowLevelManager;
using enum SnowWind::BLOW_STATE;
using enum SnowWind::DIRECTION;

// Adds the wind director to the base scene, with helpers to bring the wind and a gust to a known
// state.
class SnowWindTest : public SnowTest {
protected:
    SnowWindTest() { snow::addWindDirector(root()); }

    /// The first calm frame turns the wind, so it settles toward -x.
    void settle() {
        ASSERT_TRUE(runUntil([] { return Director::directionState == LEFT; }, 1));
    }
    void gust(float seconds, bool blockable = true) {
        // No warning time is asked for, so the gust should be blowing within a second.
        Director::Blow(seconds, 0, blockable);
        ASSERT_TRUE(runUntil([] { return Director::blowState == BLOW; }, 1));
    }
};

TEST_F(SnowWindTest, AGustWarnsBlowsAndLeavesStarADrifting) {
    // Two frames are too few for the wind to finish turning, so the request that follows must be
    // ignored.
    run(2);
    Director::Blow(1, 5, true);
    EXPECT_EQ(Director::blowState, NONE) << "not while the wind turns";
    settle();

    Director::Blow(1, 5, true);
    // The warning lasts five seconds: at 4.9 it is still on, and at 5.9 the gust is blowing.
    runFor(4.9f);
    EXPECT_EQ(Director::blowState, PRE);
    EXPECT_EQ(Director::windDirectionY, 65);
    EXPECT_EQ(Director::windSpeed, 300);
    // Compared exactly, because the warning alone must not move star A.
    EXPECT_EQ(a.x(), world::centreX);

    runFor(1);
    EXPECT_EQ(Director::blowState, BLOW);
    EXPECT_EQ(Director::windDirectionY, 80);
    EXPECT_LT(a.x(), world::centreX - 15);

    ASSERT_TRUE(runUntil([] { return Director::blowState == NONE; }, 8));
    // The gust is over but star A keeps a leftward speed of about 35, so it drifts on.
    EXPECT_NEAR(CharacterManager::xSpeed[0], -35, 1);
}

TEST_F(SnowWindTest, SteeringIntoAGustSheltersStarB) {
    auto& shield = add<CharacterWindSheild>();
    shield.parentTr = a;
    shield.movingDustRdr = shield.object().add<MeshRenderer>();
    settle();
    // The settled wind blows toward -x, so holding right steers into it.
    hold(Key::Right);
    gust(5);
    runFor(4);
    EXPECT_NEAR(a.x(), world::centreX - 49, 2) << "only the shared drift acts";
    // Star B began 1 to the right of star A and ends about 2 to its left, so the gust has hardly
    // parted them.
    EXPECT_NEAR(b.x(), a.x() - 2, 2);
    EXPECT_GE(shield.movingDustRdr->material.tintColor.a, 0.5f);
}

TEST_F(SnowWindTest, AnUnblockableGustEndsOnceItHasPartedThePair) {
    settle();
    hold(Key::Right);
    gust(60, /*blockable=*/false);
    // Sixty seconds were asked for, so an end within three comes from the gap between the stars,
    // not from the clock.
    ASSERT_TRUE(runUntil([] { return Director::blowState == TO_NONE; }, 3));
    EXPECT_NEAR(a.x() - b.x(), 11, 1.5);
}

TEST_F(SnowWindTest, FarDownwindTheGustEndsAndTheWindTurnsBack) {
    settle();
    // The pair stands 190 to the left of centre, already far along the way the wind blows.
    putPair(snow::beside(-190, 8500));
    gust(60);
    EXPECT_TRUE(runUntil([] { return Director::directionState == RIGHT; }, 10));
    // Leftward gusts read 65 and 80 here; the sign flips once the wind blows to the right.
    EXPECT_EQ(Director::windDirectionY, -60);
}

TEST_F(SnowWindTest, AZoneWaitsOutABoostAndRunsOutOfGusts) {
    auto& zone = snow::addStretch(root(), "Zone", {8400, 8600}).add<WindZoneTrigger>();
    zone.maxNumberOfBlow = 1;
    // Boosted before the first frame, so the zone holds its gust back from the start.
    BoostLadderManager::Boost();
    runFor(2);
    EXPECT_EQ(Director::blowState, NONE);

    BoostLadderManager::boostTimer = 0;
    run(2);
    EXPECT_EQ(Director::blowState, PRE);
    EXPECT_EQ(zone.intervalMax, 15);
    ASSERT_TRUE(runUntil([] { return Director::blowState == NONE; }));
    // Thirty seconds is twice the zone's longest interval of 15, so a second gust would have shown
    // by now.
    EXPECT_FALSE(runUntil([] { return Director::blowState != NONE; }, 30));
}

TEST_F(SnowWindTest, TheTopBlowSparesThePairOnlyOnTheLitStairs) {
    snow::addPillars(root());
    snow::addStairs(root());
    // Star B's upward speed is cleared before the one frame, so a negative value afterwards comes
    // from that frame's blow. The height is measured from the snowFalling line.
    const auto isBlownAt = [&](float offset, float height) {
        putPair(snow::beside(offset, world::snowFalling + height));
        CharacterManager::upSpeed[1] = 0;
        run();
        return CharacterManager::upSpeed[1] < 0;
    };
    run();
    EXPECT_FALSE(isBlownAt(60, -1));
    EXPECT_FALSE(isBlownAt(0, 1));
    EXPECT_TRUE(isBlownAt(60, 1));
    EXPECT_TRUE(isBlownAt(0, 100)) << "far above the lowest dark stair";

    SnowCircles::Circle3Unlocked = true;
    // The same spot was blown at a moment ago; opening the third circle is what spares it.
    EXPECT_FALSE(isBlownAt(60, 1));
    EXPECT_TRUE(Director::SnowBlizzardFinished);
}

TEST_F(SnowWindTest, WhenTheBlizzardEndsTheWindFallsTheSlowZonesGoAndTheQuietSnowCheckpointOpens) {
    Object& zones = place("Slow zones");
    zones.add<SnowSlowModTriggerManager>();
    // The pair stands at 8500, so this stretch lies wholly below them, while the next one, 8450 to
    // 8600, holds them inside.
    auto& passed = snow::addStretch(zones, "Passed", {8300, 8400}).add<SlowModTrigger>();
    auto& ahead = snow::addStretch(zones, "Ahead", {8450, 8600}).add<SlowModTrigger>();
    passed.upSpMod = ahead.upSpMod = 0.5f;
    auto& checkpoint = place("CheckPoint_3", snow::beside(0, world::checkPoint3)).add<CheckPointNew>();
    checkpoint.autoZoom = false;
    add<QuietSnowCheckpointUnlock>().myCheckpointScript = checkpoint;
    runFor(1);
    EXPECT_EQ(passed.upSpMod, 1) << "both stars are above it";
    EXPECT_EQ(ahead.upSpMod, 0.5f);
    EXPECT_EQ(Director::windSpeed, 50);
    EXPECT_FALSE(checkpoint.isActivated);

    SnowCircles::Circle3Unlocked = true;
    run(2);
    EXPECT_TRUE(Director::SnowBlizzardFinished);
    EXPECT_FALSE(findObject("Slow zones"));
    EXPECT_TRUE(checkpoint.isActivated);
    // From 50 at 300 a second the wind needs about 0.17 seconds to die, so some is left after the
    // first 0.1 and none after the second.
    runFor(0.1f);
    EXPECT_GT(Director::windSpeed, 0);
    runFor(0.1f);
    EXPECT_EQ(Director::windSpeed, 0) << "it falls at 300 a second";
}

TEST_F(SnowWindTest, AGustEndsWithItsDirector) {
    settle();
    gust(10);
    // The phase is static and would outlive the director, so the director has to clear it as it
    // goes.
    getObject("SnowLevelManager").destroyNow();
    EXPECT_EQ(Director::blowState, NONE);
}

TEST_F(SnowTest, OnlyAStartAfterTheBlizzardKeepsItOver) {
    using enum ChapterStart::TESTINGLEVEL;
    // The cases alternate on purpose: the flags are static, so a true left over from one start
    // would fail the next, which expects false.
    for (const auto& [start, over] : {std::pair{QUIET_SNOW, true}, {LAST_CIRCLE, false}, {VI, true}, {NONE, false}}) {
        ChapterStart::_TestLevel = start;
        snow::addWindDirector(root());
        run();
        EXPECT_EQ(Director::SnowBlizzardFinished, over);
        EXPECT_EQ(SnowCircles::Circle3Unlocked, over);
        getObject("SnowLevelManager").destroyNow();
    }
}

TEST_F(SnowTest, WindCloudsComeFromUpwindAndThickenWithTheGust) {
    struct Case {
        SnowWind::BLOW_STATE phase;
        bool strong;
        float alpha, rate;
    };
    // At -90 the wind blows toward +x, so upwind is -x and the clouds belong 100 to the left of
    // star A.
    Director::windDirectionY = -90;
    // The weak clouds already show in a calm, at 0.4, while the strong ones stay hidden until the
    // warning and are full in the gust itself.
    for (const Case& expected : {Case{NONE, false, 0.4f, 10},
                                 {PRE, false, 0.7f, 15},
                                 {NONE, true, 0, 0},
                                 {PRE, true, 0.2f, 15},
                                 {BLOW, true, 1, 30}}) {
        Director::blowState = expected.phase;
        auto& clouds = add<ParticleSystem>();
        auto& driver = clouds.object().add<WindCloudParticle>();
        driver.winStrong = expected.strong;
        driver.OffsetX = 100;
        runFor(8);
        EXPECT_FLOAT_EQ(clouds.material.tintColor.a, expected.alpha);
        EXPECT_EQ(clouds.rate, expected.rate);
        EXPECT_NEAR(clouds.object().x(), a.x() - 100, 0.01);
        EXPECT_NEAR(clouds.object().forward().x, 1, 0.01);
    }
}

TEST_F(SnowTest, SnowHangsInTheAirWhileTimeStands) {
    auto& flakes = snow::attachFlakes(place("Snow"), {10, 10, 10}, 30, 1);
    flakes.object().add<SnowAppear>().FrontSnow = true;
    runFor(1);
    SnowLevelActiveSymbol::SnowLevelTimeStop = true;
    // Copied after time has stopped, so the same flake can be compared a second later.
    const Vec3 before = flakes.particles()[0].position;
    runFor(1);
    EXPECT_EQ(flakes.particles()[0].position, before);
}

TEST_F(SnowTest, TheEarlierGustSparesStarBInTheLeeAndDiesAway) {
    auto& generator = add<WindGenerator>();
    generator.windSheildTr = place("Shield");
    generator.windTrailPrefab = snow::windStreak();
    Director::windDirectionY = -60;
    hold(Key::Left);
    // Star B starts 5 to the left of star A and should end about 31 to its right, some 36 in all,
    // while star A, steering left into the wind, does not move.
    b.setX(a.x() - 5);
    WindGenerator::StartBlowing(1);
    runFor(5);
    const float blownTo = b.x();
    runFor(1);
    EXPECT_EQ(a.x(), world::centreX);
    EXPECT_NEAR(blownTo, a.x() + 31, 6);
    // An exact match a second later shows that the gust has died away and left no drift.
    EXPECT_EQ(b.x(), blownTo);
    EXPECT_FALSE(findObject("Wind streak(Clone)"));
}

TEST_F(SnowTest, TheIceCoverWidensBeforeItRisesAndSinksBeforeItNarrows) {
    CharacterManager::gameStage = CharacterManager::STAGE::IV;
    SnowWind::windSpeed = 50;
    putPair({0, 0, 2000});
    auto& cover = add<SpriteRenderer>();
    cover.object().add<IceCMask>();
    cover.object().add<IceCover>();
    // The rise is uneven: still 0 at 19 seconds, about a third at 69, and full at 77.
    runFor(19);
    EXPECT_EQ(cover.material.alphaPivot, 0);
    runFor(50);
    EXPECT_NEAR(cover.material.alphaPivot, 0.33, 0.01);
    runFor(8);
    EXPECT_EQ(cover.material.alphaPivot, 1);

    // The drop from 50 to 20 turns the cover back: its width is near 0.4 after 9 seconds and the
    // sprite is off by 15.
    SnowWind::windSpeed = 20;
    runFor(9);
    EXPECT_NEAR(cover.material.alphaWidth, 0.4, 0.01);
    runFor(6);
    EXPECT_FALSE(cover.enabled());
}

}  // namespace
}  // namespace lirrow
