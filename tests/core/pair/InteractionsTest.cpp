/*
 * Tests how the two stars affect each other and how hits, mist, boosts and steering show in their
 * looks. The tests share a fixture that holds the pair close together in stage II; they then set
 * the static state of CharacterManager or call its functions and let frames pass before they look.
 * Here run counts frames and runFor counts seconds of game time, so a timed effect is checked just
 * before and just after it is due. StarLook is the same fixture under a second suite name.
 */
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/shared_state/SnowWind.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;
constexpr int a = Pair::a, b = Pair::b;

class Interactions : public PairTest {
protected:
    Interactions() {
        startAt(STAGE::II, {0, 0, 900});
        pin({3, 0, 900}, {0, 0, 900});
        run(12);
    }

    static Color colorOf(Object& star, std::string_view part) { return star.child(part).get<SpriteRenderer>().color; }
};

TEST_F(Interactions, AHitLastsItsLeastTimeAndSparesTheOtherStar) {
    for (const auto& [star, least] : {std::pair{a, 1.5f}, {b, 3.f}}) {
        Pair::HitStart(star);
        run();
        EXPECT_LE(Pair::upSpeed[star], -5);
        // This second hit must be ignored. In the first pass a's hit is over by 1.6 s, while a hit
        // on b would keep the pair down for 3 s and fail the last check.
        Pair::HitStart(1 - star);
        runFor(least - 0.1f);
        EXPECT_TRUE(Pair::isHit[star]);
        EXPECT_FALSE(pair.Elevating());
        runFor(0.2f);
        EXPECT_TRUE(pair.Elevating());
    }
}

TEST_F(Interactions, StarBFliesOnForASecondAndThenFetchesAHitStarA) {
    letGo();
    starA.setPosition({60, 0, 860});
    Pair::HitStart(a);
    runFor(0.9f);
    EXPECT_FALSE(Pair::intendedTargetTr);
    runFor(0.2f);
    EXPECT_EQ(Pair::intendedTargetTr, Pair::aTr);
    EXPECT_TRUE(runUntil([] { return !Pair::isHit[a]; }, 10));
}

TEST_F(Interactions, BadOrLateRequestsDoNothing) {
    Pair::HitStart(2);
    Pair::HitForceEnd(-1);
    Pair::BoostInitailize(7);
    // Three bad indexes log one line each, so the shared wording is found 3 times and the message
    // that ends in 2 only once.
    EXPECT_EQ(logged("The index of HitStart must be either 0 or 1. Current index =2"), 1);
    EXPECT_EQ(logged("must be either 0 or 1"), 3);
    EXPECT_EQ(CameraManager::myZoomState, CameraManager::STATE::NONE);

    Pair::gameStage = STAGE::END;
    Pair::HitStart(b);
    run();
    EXPECT_FALSE(Pair::isHit[b]);
}

TEST_F(Interactions, MistFaintsThePairInThreeUnshieldedSeconds) {
    Pair::isInMyst = true;
    for (int frame = 0; frame < 300; ++frame) {
        // Set again before each frame, so the shield holds for all 300 frames: 5 s at 60 frames a
        // second, longer than the mist needs.
        Pair::isInLight = true;
        run();
    }
    // The three seconds start only now, as the shielded time counts for nothing: 2.9 s is too
    // short and 3.1 s is enough.
    runFor(2.9f);
    EXPECT_TRUE(pair.Elevating());
    runFor(0.2f);
    EXPECT_FALSE(pair.Elevating());
    EXPECT_FLOAT_EQ(starA.child("Halo").localScale().x, 0.3f);
    EXPECT_LT(colorOf(starB, "StarShape").a, 0.1f);

    Pair::isInMyst = false;
    runFor(3.1f);
    EXPECT_FLOAT_EQ(starB.child("Halo").localScale().x, 2);
}

TEST_F(Interactions, BoostsSwellAndEbbAndTheStrongestKnockWins) {
    Pair::BoostInitailize(a);
    Pair::BoostInitailize(b);
    EXPECT_EQ(CameraManager::zoomRatio, 1.8f);
    runFor(1);
    EXPECT_NEAR(Pair::speedingBoostSp[a], 25 - 10, 1.3);
    EXPECT_NEAR(Pair::speedingBoostSp[b], 25 - 15, 0.6);

    Pair::PlayerSpeedReduce(15);
    // The weaker knock neither adds to the first nor replaces it. From 15, a loss of 10 in half a
    // second leaves the expected 5; a knock of 8 would be used up by then.
    Pair::PlayerSpeedReduce(-8);
    runFor(0.5f);
    EXPECT_NEAR(Pair::playerReviveHitSpeed, -5, 0.01);
}

using StarLook = Interactions;

TEST_F(StarLook, PulsesEveryFiveSecondsOfFlightAndAFrameButNotInTheRun) {
    const auto sparks = [] { return findAll<EnergyParticle>().size(); };
    // Gives the number of frames up to and including the one that adds 15 particles at once, or 0
    // if none of 400 does.
    const auto framesToPulse = [&] {
        for (int frames = 1; frames <= 400; ++frames) {
            const auto before = sparks();
            run();
            if (sparks() == before + 15) return frames;
        }
        return 0;
    };
    // This call only finds a pulse, so that the next one measures a whole interval.
    framesToPulse();
    EXPECT_EQ(framesToPulse(), 5 * 60 + 1);
    runFor(4.5f);
    EXPECT_EQ(sparks(), 0);

    Pair::gameStage = STAGE::IV;
    runFor(5);
    EXPECT_EQ(sparks(), 0);
}

TEST_F(StarLook, TakesAChapterAtOnceFromAStartAndSlowlyOtherwise) {
    startAt(STAGE::III, {0, 0, 900});
    run();
    // The alpha changes with the glow, so only the hue is compared.
    EXPECT_EQ(colorOf(starB, "StarShape").withAlpha(1), Color(1, 0.8, 0.5));
    EXPECT_EQ(starB.get<ParticleSystem>().startLifetime, 6);
    EXPECT_FLOAT_EQ(starA.get<TrailRenderer>().time, 3.6f);

    // Writing the stage directly, without startAt, makes the look drift to the new chapter; hence
    // the 10 s and the tolerances.
    Pair::gameStage = STAGE::V;
    runFor(10);
    EXPECT_NEAR(colorOf(starA, "StarSkeleton").b, 1, 0.01);
    EXPECT_NEAR(starA.get<ParticleSystem>().startLifetime, 5.5f, 0.01);
    EXPECT_EQ(starA.get<TrailRenderer>().time, 0);
    EXPECT_EQ(starA.get<ParticleSystem>().material.picture, pair.SnowMat.picture);
    SnowWind::SnowBlizzardFinished = true;
    run();
    EXPECT_EQ(starA.get<ParticleSystem>().material.picture, pair.NormalMat.picture);
}

TEST_F(StarLook, GlowsWhileSteeredAndFlashesWhenStruckInTheRevival) {
    // Takes the peak over 80 frames, so it doesn't matter at which point of the glow the sampling
    // begins.
    const auto brightest = [&] {
        float alpha = 0;
        for (int frame = 0; frame < 80; ++frame, run()) alpha = std::max(alpha, colorOf(starA, "StarShape").a);
        return alpha;
    };
    runFor(1);
    EXPECT_NEAR(brightest(), 0.2f, 0.01);
    hold(Key::Left);
    runFor(1);
    EXPECT_NEAR(brightest(), 1, 0.01);
    EXPECT_EQ(colorOf(starA, "StarCoreWhite/Left").a, 0.5f);
    EXPECT_EQ(colorOf(starA, "StarCoreWhite/Right").a, 0);

    Pair::DampenABrightness();
    run(3);
    EXPECT_EQ(colorOf(starA, "StarCoreWhite").a, 1.5f);
}

TEST_F(StarLook, IsMirroredDimlyWhileTheLakeIsInSight) {
    pin({3, 0, 100}, {0, 0, 100});
    run(2);
    EXPECT_TRUE(Pair::b2Tr->isActive());
    EXPECT_FLOAT_EQ(colorOf(*Pair::b2Tr, "StarShape").a, 0.4f * colorOf(starB, "StarShape").a);
}

}  // namespace
}  // namespace lirrow
