/*
 * Tests beams, pickups, clouds, the nebula, the ring and the ignitable stars by pinning the pair
 * at chosen places for a chosen time. All positions are offsets from `here`, and `away` is the
 * place where the pair touches nothing. Results are read from the objects themselves and from the
 * statics in EarlierFlags, through which a hit or a forced end is reported. Expected values follow
 * from a speed times the seconds stood, so changing a duration or a `scaleSpeed` means working
 * them out again.
 */
#include "chapters/light/storm/Clouds.h"
#include "chapters/light/storm/IgniteStar.h"
#include "chapters/light/storm/LightRing.h"
#include "chapters/light/towers/LightTowers.h"
#include "chapters/light/towers/Pickups.h"
#include "core/effects/CloudSplash.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/physics/Collider.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

// Starts in stage III with the pair parked at `away`, so nothing that a test adds is touched
// before it says so.
class TowersAndClouds : public PairTest {
protected:
    TowersAndClouds() {
        startAt(STAGE::III, here);
        standAt(away, away);
    }

    // Both places are offsets from `here`. The stars stay pinned after the call returns, so a
    // later `runFor` goes on with the same pose.
    void standAt(Vec3 a, Vec3 b, float seconds = 0.1f) {
        pin(here + a, here + b);
        runFor(seconds);
    }

    /// In a tower 10 wide and 20 tall.
    template <class Beam>
    Beam& addBeam() {
        // The tower is centred on `here`: it spans 5 to each side and 10 up and down. At a speed
        // of 10 an empty one takes two seconds to fill, which is why the tests stand in it for
        // 2.2. `template` is needed below because the type of `beam` depends on Beam.
        auto& beam = add<Beam>(here);
        beam.object().template add<ParticleSystem>();
        beam.myTower = place("Tower", here).setLocalScale({10, 1, 20});
        beam.playerTr = stars;
        beam.scaleSpeed = 10;
        return beam;
    }

    ClearDarkCloud& addDarkCloud(Vec3 at) {
        Object& cloud = place("Cloud", here + at);
        cloud.add<SphereCollider>(5);
        cloud.add<ParticleSystem>();
        // `object()` leads back to the child, so this second particle system belongs to the rain
        // and not to the cloud.
        cloud.addChild("Rain").add<Rain>().object().add<ParticleSystem>();
        return cloud.add<ClearDarkCloud>();
    }

    template <class Star>
    Star& addIgnitable(float x) {
        // The three named children, each with a particle system, are there before the first frame
        // runs.
        auto& star = add<Star>(here + xAxis * x);
        for (const char* part : {"Circle", "Spark", "Sphere_spark"})
            star.object().addChild(part).template add<ParticleSystem>();
        star.playerTr = stars;
        return star;
    }

    static constexpr Vec3 here{0, 0, 2300}, away{-80, 0, -40};
    // Found after the base class has been built and before the constructor's body moves the pair.
    const StarPair stars = findStars();
};

TEST_F(TowersAndClouds, ATowerFillsHoldsDrainsAndOnceFullClearsAndLifts) {
    auto& tower = addBeam<LightHouse>();
    // 200 above the tower, far from where the stars will stand, so only the tower can clear it.
    const ClearDarkCloud& cloud = addDarkCloud(zAxis * 200);
    tower.myCloud = cloud.object();
    tower.myParticle = tower.object();
    tower.boostDist = 30;
    auto& stair = place("Stair", here + zAxis * 5).setLocalScale({1, 1, 16}).add<LightStair>();
    const auto& steps = stair.object().add<SpriteRenderer>();
    stair.mybase = tower.object();
    stair.scaleSpeed = 10;

    // Each row lasts a second, and the top starts at -10. Inside, at x = 4, it rises by 10 to 0;
    // above the tower it holds; at x = 6, outside, it drains by 5, and once more to the floor at
    // -10.
    for (const auto& [starAAt, top] : {std::tuple{Vec3{4, 0, 0}, 0}, {zAxis * 15, 0}, {xAxis * 6, -5}, {away, -10}}) {
        standAt(starAAt, away, 1);
        EXPECT_NEAR(tower.TopPosition.z - here.z, top, 0.5);
    }
    runFor(3);
    EXPECT_FALSE(steps.enabled());
    // 2.2 seconds at speed 10 would be 22, more than the height of 20. Once full, the tower stays
    // charged after the star has gone.
    standAt({}, away, 2.2f);
    standAt(away, away, 1);
    EXPECT_TRUE(tower.chargeDone && cloud.isClear && steps.enabled());

    standAt({1, 0, 20}, {0, 0, 20}, 1.1f);
    EXPECT_EQ(tower.upSpeedBoost, 10);
    // Star B stays in the beam. Star A's step to x = 6 is enough to end the lift, which falls from
    // 10 to 5 in half a second.
    standAt({6, 0, 20}, {0, 0, 20}, 0.5f);
    EXPECT_NEAR(tower.upSpeedBoost, 5, 0.4);
}

TEST_F(TowersAndClouds, ATowerForTwoNeedsBothStars) {
    addBeam<LightHouseForTwo>();
    // Three seconds would have filled a tower for one star. Here star A alone just reports a hit,
    // and the second star brings the charge.
    standAt({}, away, 3);
    EXPECT_FALSE(LightHouseForTwo::chargeDone);
    EXPECT_TRUE(EarlierFlags::hittingInitial);
    standAt({}, xAxis, 2.2f);
    EXPECT_TRUE(LightHouseForTwo::chargeDone && EarlierFlags::hittingForcedEnd);
}

TEST_F(TowersAndClouds, APickupForTwoLengthensBothTrailsAndFades) {
    auto& pickup = add<SnakeCollect_2>(here);
    const auto& burst = pickup.object().add<ParticleSystem>();
    pickup.object().addChild("Cube").add<SpriteRenderer>();
    // Two bare particle systems take the place of the stars, so the trail can be read without the
    // pair's own.
    pickup.aTr = add<ParticleSystem>(here).object();
    pickup.bTr = add<ParticleSystem>(here + away).object();
    runFor(0.5f);
    EXPECT_FALSE(pickup.isCollected);
    pickup.bTr->setPosition(here);
    runFor(1.1f);
    EXPECT_EQ(pickup.bTr->get<ParticleSystem>().startLifetime, 4);
    EXPECT_FALSE(burst.emitting);
}

TEST_F(TowersAndClouds, OnlyStarBOrTheFloorClearsADarkCloud) {
    // Refs, since a cleared cloud is later destroyed and `touched` must then read as empty.
    const Ref<ClearDarkCloud> touched = addDarkCloud({}), passed = addDarkCloud(zAxis * 50);
    standAt({}, away);
    EXPECT_FALSE(touched->isClear);
    standAt(away, {});
    EXPECT_TRUE(touched->isClear && EarlierFlags::hittingInitial);
    runFor(15);
    EXPECT_FALSE(touched || passed->isClear);
    // The floor is now 1 above the centre of the upper cloud, which no star has been near.
    ConstellationLimits::minZPos = here.z + 51;
    run();
    EXPECT_TRUE(passed->isClear);
}

TEST_F(TowersAndClouds, AnyFallingStarThinsAWhiteCloudForAMinute) {
    Object& cloud = place("WhiteCloud", here);
    cloud.add<SphereCollider>(5);
    // A reference to the live colour, so every later check reads its current value.
    const Color& tint = cloud.add<ParticleSystem>().material.tintColor;
    cloud.add<ClearWhiteCloud>().brightnessMin = 0.06f;
    Object& falling = place("Falling", here + away).setTag("FallenStar");
    falling.add<SphereCollider>(1).looksFor = allLayers;
    falling.add<StarHitCloud>().usedUp = true;  // it has met a dark cloud already
    runFor(1);
    EXPECT_EQ(tint, white.withAlpha(0.3f));

    falling.setPosition(here);
    // From 0.3 down to about 0.15 in half a second; left to go on, it stops at `brightnessMin`.
    runFor(0.5f);
    EXPECT_NEAR(tint.a, 0.15, 0.02);
    falling.setPosition(here + away);
    runFor(58);
    EXPECT_FLOAT_EQ(tint.a, 0.06f);
    // 65 seconds since the touch, so 5 past the minute. At 0.03 a second that brings the cloud
    // back to about 0.21.
    runFor(6.5f);
    EXPECT_NEAR(tint.a, 0.06 + 5 * 0.03, 0.02);
}

TEST_F(TowersAndClouds, ANebulaCountsOnlyStrikesThatLandAndTheThirdBringsTheFall) {
    auto& nebula = add<Nubula>(here);
    nebula.object().add<SphereCollider>(5);
    nebula.object().addChild("SafeNet", zAxis * 100);
    nebula.bTr = starB;
    // While `isHit` is set, ten seconds in the nebula count for nothing. Once it is cleared, the
    // same pose brings three strikes and the fall.
    EarlierFlags::isHit = true;
    standAt({}, xAxis, 10);
    EXPECT_EQ(nebula.hitTimes, 0);
    EarlierFlags::isHit = false;
    EXPECT_TRUE(runUntil([] { return EarlierFlags::myEndState == EarlierFlags::EndState::FALL; }));
    EXPECT_EQ(nebula.hitTimes, 3);
}

TEST_F(TowersAndClouds, TheRingWearsOutInItsCloudAndIsWholeAgainOutside) {
    auto& ring = add<LightCircle>();
    const auto& shown = ring.object().add<SpriteRenderer>();
    ring.object().add<SphereCollider>();
    ring.playerTr = stars;
    ring.CircleRange = 5;
    auto& cloud = add<DarkCloudCircle>(here);
    cloud.object().add<SphereCollider>(10);
    cloud.myCircle = ring.object();
    cloud.darkcloudTime = 2;

    standAt(away + xAxis, away);
    standAt(xAxis, {}, 1.5f);
    EXPECT_TRUE(shown.enabled());
    EXPECT_NEAR(ring.object().localScale().x, 0.5, 0.02);
    EXPECT_FALSE(EarlierFlags::hittingInitial);
    // 2.1 seconds in the cloud, just past its `darkcloudTime` of 2: the ring disappears and the
    // hit is reported.
    runFor(0.6f);
    EXPECT_TRUE(EarlierFlags::hittingInitial && !shown.enabled());
    standAt(away + xAxis, away);
    EXPECT_EQ(ring.object().localScale().x, 1);
}

TEST_F(TowersAndClouds, ASmallStarStaysLitOnlyBetweenTwoLitBigOnes) {
    auto& small = addIgnitable<IgniteStar_small>(0);
    small.bigStars = {addIgnitable<IgniteStar>(-20).object(), addIgnitable<IgniteStar>(20).object()};
    // Star A lights the small star and star B the big one on the left. With only one big star lit,
    // the small one goes out between 1.2 and 1.6 seconds later.
    standAt({}, xAxis * -20);
    standAt(away, away, 1.2f);
    EXPECT_TRUE(small.isIgnited);
    runFor(0.4f);
    EXPECT_FALSE(small.isIgnited);
    // No star is near the small one now. Lighting the second big star is enough to light it again.
    standAt(away, xAxis * 20, 3);
    EXPECT_TRUE(small.isIgnited);
}

}  // namespace
}  // namespace lirrow
