/*
 * Tests the speeding run: lights that boost a star, the placers that lay lights and rungs in a
 * row, and the stars that join the run and leave at the snow. The boost test pins the pair and
 * adds lights at chosen distances, so that reach and preference can be read from isBoosting. The
 * last test builds the real scene and lets the pair travel through it, measuring how far they go
 * without a boost.
 */
#include "chapters/late/speeding/SpeedingLights.h"
#include "chapters/late/speeding/SpeedingStars.h"
#include "engine/particles/ParticleSystem.h"
#include "scenes/Journey.h"
#include "scenes/World.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;
using STATE = SpeedingLight::STATE;

// Helpers that build lights and placers by hand, without the full speeding scene.
class Speeding : public PairTest {
protected:
    SpeedingLight& addLight(Vec3 at, STATE state) {
        auto& light = add<SpeedingLight>(at);
        // The children are made along with the light, before a frame runs; the tests read the glow
        // from "Light".
        for (const char* part : {"StarSprite", "Light"}) light.object().addChild(part).add<SpriteRenderer>();
        light.myState = state;
        return light;
    }

    template <class Placer>
    Placer& addPlacer(const char* copyName) {
        auto& placer = place("Placer", {10, 0, 50}).setLocalScale({40, 1, 100}).add<Placer>();
        // The name is captured by value because the builder runs later, when copies are made. The
        // tag lets the tests find those copies.
        placer.lightPrefab = {copyName, [copyName](Object& copy) { copy.setTag(copyName); }};
        placer.T = 40;
        return placer;
    }
};

TEST_F(Speeding, ALightBoostsOneStarOnceAndPrefersStarA) {
    pin({0, 0, 100}, {0, 0, 110});
    // 15 from star A and about 18 from star B, which is out of reach for both.
    auto& justOutOfReach = addLight({15, 0, 100}, STATE::DARK);
    addLight({0, 0, 105}, STATE::NONE);
    run(2);
    EXPECT_EQ(Pair::isBoosting, (std::array{false, false}));

    // 9 from star A but 1 from star B, and star A still gets the boost.
    auto& between = addLight({0, 0, 109}, STATE::DARK);
    run();
    EXPECT_EQ(Pair::isBoosting, (std::array{true, false}));
    runFor(1);
    // 10 from star B and 20 from star A. Star A is still near the earlier light, but that one is
    // spent and does not boost it again.
    addLight({0, 0, 120}, STATE::DARK);
    run();
    EXPECT_EQ(Pair::isBoosting, (std::array{false, true}));
    EXPECT_EQ(justOutOfReach.myState, STATE::DARK);
    EXPECT_EQ(justOutOfReach.object().child("Light").get<SpriteRenderer>().color.a, 0);
    EXPECT_NEAR(between.object().child("Light").get<SpriteRenderer>().color.a, 0.3f, 0.04);
}

TEST_F(Speeding, PlacersLayTheirSineShortOfTheTop) {
    addPlacer<SpeedingLightGeneratorGenerator>("ForAll");
    addPlacer<SpeedingLightGeneratorGenerator>("ForTwo").TwoPlayersOnly = true;
    auto& ladder = addPlacer<LadderGenerator>("Rung");
    ladder.BuildObject();
    // Building twice must still leave ten rungs, not twenty.
    ladder.BuildObject();
    run(15);
    EXPECT_TRUE(findAllTagged("ForTwo").empty());
    for (const char* tag : {"ForAll", "Rung"}) {
        const auto copies = findAllTagged(tag);
        ASSERT_EQ(copies.size(), 10);
        // The placer is centred at (10, 0, 50) and is 40 wide, so x 30 is its right edge: 10 + 20.
        EXPECT_LT(distance(copies[1]->position(), {30, 0, 10}), 1e-3f);
        // The placer is scaled 40 by 100, and the copies must not take on that stretch.
        EXPECT_LT(distance(copies[1]->worldScale(), {1, 1, 1}), 1e-3f);
    }
}

TEST_F(Speeding, PlacersWithNoSpacingLayNothing) {
    // A step of zero or less would never reach the far end, so the placers have to lay nothing
    // instead of looping.
    for (const float spacing : {0.f, -10.f}) {
        addPlacer<SpeedingLightGeneratorGenerator>("Light").zDelta = spacing;
        auto& ladder = addPlacer<LadderGenerator>("Rung");
        ladder.zDelta = spacing;
        ladder.BuildObject();
    }
    run(15);
    EXPECT_TRUE(findAllTagged("Light").empty());
    EXPECT_TRUE(findAllTagged("Rung").empty());
}

TEST_F(Speeding, FortyStarsJoinTheRunAndGoOutAtTheSnow) {
    const auto build = [](Object& star) {
        star.addChild("BlueTrail").add<ParticleSystem>();
        star.add<SpeedingStar>();
    };
    add<SpeedingStarGenerator>().prefabTr = {"SpeedingStar", build};
    // A low frame rate keeps the long wait cheap: 90 seconds take 1800 frames.
    fps = 20;
    runFor(3);
    EXPECT_TRUE(findAll<SpeedingStar>().empty());

    startAt(STAGE::IV, {0, 0, 5000});
    pin({0, 0, 5000}, {0, 0, 5040});
    runFor(90);
    const auto stars = findAll<SpeedingStar>();
    ASSERT_EQ(stars.size(), 40);
    for (const auto star : stars) EXPECT_LT(distance(star->object().position(), {0, -125, 5000}), 205);

    Pair::gameStage = STAGE::V;
    // The stars take about five seconds to go: at 4.9 the trail has stopped but the star is there,
    // and by 5.2 it is gone.
    runFor(4.9f);
    EXPECT_FALSE(stars[0]->object().getInChildren<ParticleSystem>().emitting);
    runFor(0.3f);
    EXPECT_TRUE(findAll<SpeedingStar>().empty());
}

TEST_F(Speeding, UnlitLightsKeepComingForTheWholeRun) {
    buildSpeeding(root());
    startAt(STAGE::IV, {world::centreX, 0, world::stageIV});
    keepTogether();
    float lastBoost = starB.z(), longestGap = 0;
    // Measures as well as tests: on each call a boost to either star moves lastBoost up to star B,
    // and the longest stretch since then is kept. It ends the run once star B passes lv5Loading.
    const auto reachesTheCloud = [&] {
        if (Pair::isBoosting[Pair::a] || Pair::isBoosting[Pair::b]) lastBoost = starB.z();
        longestGap = std::max(longestGap, starB.z() - lastBoost);
        return starB.z() > world::lv5Loading;
    };
    ASSERT_TRUE(runUntil(reachesTheCloud, 90));
    EXPECT_LT(longestGap, 400);
}

}  // namespace
}  // namespace lirrow
