/*
 * Checks the curve that particles follow and a set of short-lived effects: rain, shooting lights,
 * water waves and cloud splashes. Each effect is set up with the particle system or sprite it
 * drives, run for a stretch of time, and then read through that component's rate, colour, scale or
 * emission. The stretches are chosen to fall just before and just after a change, so their order
 * and length matter.
 */
#include "core/Utility.h"
#include "core/effects/CloudSplash.h"
#include "core/effects/PathParticle.h"
#include "core/effects/Shimmers.h"
#include "core/effects/ShootingLight.h"
#include "engine/physics/Collider.h"
#include "scenes/kit/Kit.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using Effects = EngineTest;
using EffectsOfThePair = PairTest;

class PathParticles : public EngineTest {
protected:
    /// One particle at 8 a second, sent off along a path through these points.
    ParticleSystem& launch(std::vector<Vec3> points) {
        auto& path = add<PathParticle>();
        path.points = std::move(points);
        auto& stream = path.object().add<ParticleSystem>();
        // With no stream of its own the system holds just the one particle emitted below, so index
        // 0 is sure to be it.
        stream.rate = 0;
        stream.startSpeed = 8;
        stream.startLifetime = 9;
        run();
        stream.emit(1);
        return stream;
    }
};

TEST(Bezier, HasItsPointsTangentsAndLength) {
    const Bezier line({{0, 0}, {3, 4}});
    EXPECT_EQ(line.Derivative(0.7f), Vec2(3, 4));
    EXPECT_NEAR(line.length(), 5, 1e-4);

    const Bezier arch({{0, 0}, {2, 4}, {4, 0}});
    EXPECT_EQ(arch.Curve(0.5f), Vec2(2, 2));
    // The result is the weighted mean of the two legs, 0.5 * (2, 4) + 0.5 * (2, -4) = (2, 0),
    // without a factor for the degree of the curve. Callers can rely on its direction, but not on
    // it as a full rate of change.
    EXPECT_EQ(arch.Derivative(0.5f), Vec2(2, 0));
    EXPECT_THROW(Bezier({{1, 1}}), ScriptError);
}

TEST_F(PathParticles, TurnWithThePathAndKeepTheirSpeed) {
    ParticleSystem& stream = launch({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    runFor(2);
    const Vec3 velocity = stream.particles()[0].velocity;
    // After 2 seconds at speed 8 the particle is 16 units along, far enough to have turned from z
    // to x, the direction of the last leg.
    EXPECT_NEAR(velocity.x, 8, 0.05);
    EXPECT_NEAR(velocity.length(), 8, 1e-3);
}

TEST_F(PathParticles, OnAPathOfNoLengthStop) {
    ParticleSystem& stream = launch({{2, 0, 3}, {2, 0, 3}, {2, 0, 3}});
    runFor(0.5f);
    const Particle& particle = stream.particles()[0];
    // Three equal points leave no direction to follow, and scaling a zero tangent to a speed would
    // give values that are not numbers. Such a path must bring the particle to rest instead.
    EXPECT_EQ(particle.velocity, Vec3{});
    EXPECT_TRUE(std::isfinite(particle.position.x) && std::isfinite(particle.position.z));
}

TEST_F(Effects, ItRainsOnlyOnce) {
    auto& rain = add<Rain>();
    auto& drops = rain.object().add<ParticleSystem>();
    // The second round sets the flag again, but the rate stays 0, since the one shower has been
    // spent.
    for (const float rate : {200, 0}) {
        rain.startRainning = true;
        runFor(0.5f);
        EXPECT_EQ(drops.rate, rate);
        runFor(0.6f);
        EXPECT_EQ(drops.rate, 0);
    }
}

TEST_F(Effects, AnActiveShooterLaunchesLightsThatFadeAndEnd) {
    auto& shooter = add<ShootingLight>();
    shooter.object().addChild("End", zAxis * 60);
    shooter.lightPrefab = {"Light", [](Object& light) {
                               light.addChild("sprite").add<SpriteRenderer>();
                               light.add<ShootingLightFlying>();
                           }};
    // These idle seconds must not count: the first light appears between 1.9 and 2.5 seconds after
    // the shooter becomes active.
    runFor(3);
    shooter.active = true;
    runFor(1.9f);
    EXPECT_FALSE(findAny<ShootingLightFlying>());
    runFor(0.6f);
    EXPECT_NEAR(findAny<SpriteRenderer>()->color.a, 35 / 300.f, 0.015);
    runFor(1);
    EXPECT_FALSE(findAny<ShootingLightFlying>());
}

TEST_F(Effects, AWaterWaveFadesAsItWidensAndBeginsAgain) {
    Object& wave = place("Wave").setLocalScale(5.4f);
    wave.add<WaterWave>();
    // A reference, so the checks below see the sprite's present alpha and not a copy from the
    // start.
    const Color& color = wave.add<SpriteRenderer>().color;
    runFor(2);
    EXPECT_LE(color.a, 0);
    runFor(2.2f);
    // A scale below the initial 5.4 shows that the wave has started over, and its alpha is full
    // again.
    EXPECT_NEAR(wave.localScale().x, 4.55, 0.02);
    EXPECT_GE(color.a, 1);
}

TEST_F(EffectsOfThePair, ACloudSplashesTheWayAStarFliesForTwoFrames) {
    const Template puff{"Puff", [](Object& copy) {
                            copy.add<ParticleSystem>();
                            copy.add<CloudSplashObject>();
                        }};
    add<CloudSplash>().splashes = {puff};
    run(2);
    CloudSplash::CreateSplash(2, puff);
    // Only the two stars' indices are accepted; any other logs a warning and creates nothing.
    EXPECT_EQ(logged("CreateNebula id must = 0 or 1"), 1);
    EXPECT_FALSE(findAny<CloudSplashObject>());

    CharacterManager::xSpeed[1] = 6;
    CharacterManager::upSpeed[1] = 8;
    CloudSplash::CreateSplash(1, puff);
    const Object& splash = findAny<CloudSplashObject>()->object();
    // The speed (6, 8) has length 10, so the direction's x is 6 / 10 = 0.6.
    EXPECT_NEAR(splash.forward().x, 0.6, 1e-4);
    EXPECT_FLOAT_EQ(splash.get<ParticleSystem>().startSpeed, 3);
    for (const bool emitting : {true, false}) {
        run();
        EXPECT_EQ(splash.get<ParticleSystem>().emitting, emitting);
    }
}

}  // namespace
}  // namespace lirrow
