/*
 * Counts and measures the particles of one system under different rates, bursts, shapes and
 * playback settings. Each test sets the fields first and then lets frames run, since births,
 * ageing and motion happen there. The expected numbers follow from rate, lifetime and distance, so
 * they must hold whatever the frame rate.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem& system = add<ParticleSystem>();
};

TEST_F(Particles, RateTimesLifetimeAreAliveAtAnyFrameRate) {
    system.rate = 45;
    system.startLifetime = 2;
    for (const float rate : {20.f, 144.f}) {
        fps = rate;
        runFor(3);
        // 45 births a second that live 2 seconds each keep 90 alive, with long frames as with
        // short ones.
        EXPECT_NEAR(system.particleCount(), 90, 1);
    }
    system.emitting = false;
    // Just over one lifetime, so the last particle born has died too.
    runFor(2.1f);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(Particles, BurstsComeOncePerLoopAndOncePerPlay) {
    system.rate = 0;
    system.startLifetime = 99;
    system.duration = 0.5f;
    system.bursts = {{0, 10}, {0.25f, 1}};
    runFor(1.1f);
    // Loops start at 0, 0.5 and 1 and give 10 each; the later burst comes at 0.25 and 0.75 and
    // gives 1 each: 32. The lifetime of 99 keeps any from dying during the count.
    EXPECT_EQ(system.particleCount(), 32);

    system.loops = false;
    system.clear();
    system.play();
    runFor(2);
    EXPECT_EQ(system.particleCount(), 11);
    // Playing ends with the duration, although the particles are still alive.
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Particles, PrewarmingFillsItAtOnceUpToTheLimitAndDeactivatingEmptiesIt) {
    system.prewarm = true;
    system.startLifetime = 20;
    run();
    // A single frame shows what a whole lifetime would have gathered: 200 particles over 20
    // seconds, at the default rate.
    EXPECT_NEAR(system.particleCount(), 200, 2);
    system.object().setActive(false);
    EXPECT_EQ(system.particleCount(), 0);
    system.maxParticles = 50;
    system.object().setActive(true);
    run();
    EXPECT_LE(system.particleCount(), 50);
    EXPECT_GT(system.particleCount(), 45);
}

TEST_F(Particles, BirthsAreSpreadAlongTheWayButNotAlongAJump) {
    system.rate = 0;
    system.ratePerUnit = 1;
    // Lets the system note where it starts, so the move to 4 is measured from 0.
    run();
    system.object().setX(4);
    run();
    system.object().setX(500);
    run();
    ASSERT_EQ(system.particleCount(), 4);
    // Four units give births at 1, 2, 3 and 4. The leap to 500 must leave none, or a trail would
    // be strewn across the gap.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(system.particles()[i].position.x, i + 1);
}

TEST_F(Particles, TheyLeaveTheShapeAsTheObjectIsTurnedAndScaledAndMoveAtThePlaybackSpeed) {
    // The box is 1 long on x. Scaled by 10 and turned a quarter, it reaches from -5 to 5 on z, and
    // the particles leave along x.
    system.object().setEuler({0, 90, 0}).setLocalScale({10, 2, 2});
    system.shape = ParticleSystem::Shape::Box;
    system.box = {1, 0, 0};
    system.rate = 0;
    system.startSpeed = 6;
    system.playbackSpeed = 0.5f;
    system.emit(100);
    run(60);
    float farthest = 0;
    for (const Particle& particle : system.particles()) {
        // Speed 6 at half playback for one second makes 3; the scale does not stretch the speed.
        EXPECT_NEAR(particle.position.x, 3, 1e-3);
        EXPECT_NEAR(particle.size, 2, 1e-3);
        farthest = std::max(farthest, std::abs(particle.position.z));
    }
    // The births are random, so the farthest of 100 is only expected close to the end at 5.
    EXPECT_NEAR(farthest, 4.75f, 0.25f);
}

}  // namespace
}  // namespace lirrow
