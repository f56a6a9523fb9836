/*
 * Checks the black cover over the screen and the sparks that carry energy to a target. The fade
 * tests chain static calls on one FadeEffect, so each call starts from the value the last one
 * left. The energy test emits a burst, looks at its shape at once, and then waits until the sparks
 * have gone back to the pool.
 */
#include "core/effects/EmitEnergyFlow.h"
#include "core/effects/FadeEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

using Fade = EngineTest;

TEST_F(Fade, OpensASceneThenWaitsDarkensAndTurnsBack) {
    add<FadeEffect>();
    runFor(1);
    EXPECT_NEAR(FadeEffect::alphaFadeValue, 0.5, 0.01);
    runFor(2);
    // The second argument is a delay: the first second changes nothing, and the next is half of
    // the 2 seconds of darkening.
    FadeEffect::FadeOut(2, 1);
    runFor(1);
    EXPECT_LE(FadeEffect::alphaFadeValue, 0);
    runFor(1);
    EXPECT_NEAR(FadeEffect::alphaFadeValue, 0.5, 0.02);
    FadeEffect::FadeOutReverse(1, 0);
    runFor(0.25f);
    // The reversal starts from the 0.5 reached so far and not from full black, so a quarter of a
    // second takes it to 0.25.
    EXPECT_NEAR(FadeEffect::alphaFadeValue, 0.25, 0.02);
}

TEST_F(Fade, AFadeOfNoTimeEndsInOneFrameAndTheNextFadeRunsWhole) {
    add<FadeEffect>();
    run(2);
    FadeEffect::FadeIn(0, 0);
    run();
    // A duration of zero must not be divided by, or the value would not be a clean 0 and would
    // spoil the next fade.
    EXPECT_EQ(FadeEffect::alphaFadeValue, 0);
    FadeEffect::FadeOut(1, 0);
    runFor(0.5f);
    EXPECT_NEAR(FadeEffect::alphaFadeValue, 0.5, 0.02);
}

using EnergyFlow = EngineTest;

TEST_F(EnergyFlow, FansOutEvenlyHomesInAndReturnsToThePool) {
    add<PoolManager>();
    add<EmitEnergyFlow>().parPrefab = Template("Spark", [](Object& spark) {
        spark.add<ParticleSystem>();
        spark.add<TrailRenderer>();
        spark.add<EnergyParticle>();
    });
    Object& target = place("Target", {30, 0, 0});
    run(3);
    EmitEnergyFlow::Emit(Vec3{}, target, 135, 15, 1, 0.5f);

    const auto sparks = findAll<EnergyParticle>();
    ASSERT_EQ(sparks.size(), 15u);
    Vec3 sum;
    for (const auto spark : sparks) sum += spark->object().forward();
    // Each spark leaves at 135 degrees from the way to the target. Spread evenly around that axis,
    // their sideways parts cancel, and the mean keeps only cos 135 = -0.707 along x.
    EXPECT_LT(distance(sum / 15, {-std::sqrt(0.5f), 0, 0}), 1e-3f);
    EXPECT_FLOAT_EQ(sparks[0]->object().get<TrailRenderer>().material.tintColor.a, 0.1f);

    ASSERT_TRUE(runUntil([] { return findAll<EnergyParticle>().empty(); }, 8));
    // The sparks can still be read here because they were returned to the pool and not destroyed.
    for (const auto spark : sparks) EXPECT_LT(distance(spark->object().position(), target.position()), 2);
}

}  // namespace
}  // namespace lirrow
