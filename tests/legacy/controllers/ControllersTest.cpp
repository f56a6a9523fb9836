/*
 * Compares the variants of the pair controller by the numbers that set them apart: steering gains,
 * the force between the stars, climbing speeds, hits and the end sequence. The fixture keeps one
 * pair of stars and swaps the controller that moves them, so measurements start from known places.
 * Most run at ten frames a second, where one frame turns a speed into a tenth of its value. Hits
 * and end states are driven through static flags that a test sets between frames, and the
 * controller reacts in the next one.
 */
#include "core/effects/EmitEnergyFlow.h"
#include "core/effects/FadeEffect.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/render/LineRenderer.h"
#include "legacy/controllers/FadeBoundary.h"
#include "legacy/controllers/KeyboardControllers.h"
#include "legacy/controllers/TouchControllers.h"
#include "scenes/kit/Kit.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

using EndState = EarlierFlags::EndState;

class Controllers : public EngineTest {
protected:
    // The stars and the camera are member initializers, so they exist before this body adds the
    // components around them.
    Controllers() {
        fps = 10;
        add<charFaint>();
        add<FadeEffect>();
        add<PoolManager>();
        add<EmitEnergyFlow>().parPrefab = Template("Energy", [](Object& spark) {
            spark.add<ParticleSystem>();
            spark.add<TrailRenderer>();
            spark.add<EnergyParticle>();
        });
    }

    Object& star() {
        Object& made = place("Star");
        made.add<ParticleSystem>();
        for (const auto* part : {"Sphere", "Spark", "Sphere_spark", "ShortTrail", "Circle", "Core", "HitSpark"}) {
            made.addChild(part).add<ParticleSystem>().playsOnEnable = false;
        }
        return made;
    }

    /// In place of the last one, with the stars at that height and star A so far to the right.
    template <class Kind>
    Kind& control(float gap, float height = 100) {
        // The last controller has to go at once, or two of them would move the same pair in the
        // next frame. A reference returned by an earlier call is dead from here on.
        if (current) current->destroyNow();
        a.setPosition({gap, 0, height});
        b.setPosition({0, 0, height});
        auto& controller = add<Kind>();
        current = controller.object();
        controller.aTr = a;
        controller.bTr = b;
        // The kinds share no common interface for these extra references, so they are filled in at
        // compile time, only where the base class has them.
        if constexpr (std::derived_from<Kind, DancingController>) controller.endPointTr = place("End", {0, 0, 1500});
        if constexpr (std::derived_from<Kind, MirroredController>)
            std::tie(controller.a2Tr, controller.b2Tr) = std::tie(star(), star());
        return controller;
    }

    /// How far each star has gone sideways after so many tenths of a second.
    template <class Kind>
    Vec2 drift(float gap, int frames) {
        control<Kind>(gap);
        run(frames);
        // Star A starts at the gap and star B at 0, so both results are plain displacements.
        return {a.x() - gap, b.x()};
    }

    Object& camera = addCamera(root());
    Object &a = star(), &b = star();
    Ref<Object> current;
};

TEST_F(Controllers, SteerStarAWithGainsOfTheirOwn) {
    hold(Key::Left);  // toward star B
    // -0.3 in a tenth of a second is a speed of 3 to the left.
    EXPECT_NEAR(drift<CharControl>(40, 1).x, -0.3, 1e-4);
    EXPECT_NEAR(drift<CharControl_upanddown2_lightdown>(40, 1).x, -0.6, 1e-4);
    EXPECT_NEAR(drift<NewControl>(40, 1).x, -0.4, 1e-4);
    // With the gap negative star A stands left of star B, so the same key now leads away from it.
    EXPECT_NEAR(drift<CharControl_Nov22Copy>(-40, 1).x, -0.1, 1e-4);
    EXPECT_NEAR(drift<ControlTest>(-40, 1).x, -0.2, 1e-4);

    release(Key::Left);
    InputFeed::touch(0, {1000, 300});
    EXPECT_NEAR(drift<CharControlEnergy>(40, 1).x, 0.2, 1e-4);
    // This kind ignores the touch, and the key has been released, so star A stays exactly where it
    // was.
    EXPECT_EQ(drift<CharControl_Nov22Copy>(40, 1).x, 0);
    EXPECT_NEAR(drift<NewControl>(40, 1).x, -0.2, 1e-4);  // it never rests, and leans left at first
}

TEST_F(Controllers, RepelOrAttractStarB) {
    // The push is 7.5, and a tenth of a second applied twice, once for speed and once for
    // distance, makes 0.075. Star A is on the right, so a negative drift means repulsion and a
    // positive one attraction.
    EXPECT_NEAR(drift<CharControl>(4, 1).y, -0.075, 1e-4);                       // 120 / 4²
    // 120 / 2² would be 30; the cap of 10 leaves 0.1.
    EXPECT_NEAR(drift<CharControl_upanddown>(2, 1).y, -0.1, 1e-4);               // capped at 10
    EXPECT_NEAR(drift<NewControl>(4, 1).y, 0.075 - 0.01 * 2.75 * 3 / 16, 1e-4);  // less the drag of star A's lean
    EXPECT_LT(drift<CharControl_tutorial>(4, 2).y, 0);
    EXPECT_GT(drift<CharControlEnergy>(4, 2).y, 0);
    hold(Key::X);
    EXPECT_EQ(drift<ControlTest>(30, 10).y, 0);  // star A has not found it yet
}

TEST_F(Controllers, StayFiniteWithBothStarsAtOneX) {
    const auto expectFinite = [&](auto& controller) {
        for (const auto state : {EndState::NONE, EndState::FALL}) {
            for (int frame = 0; frame < 30; ++frame) {
                // Put back before each frame, so that the distance along x is zero whenever the
                // controller computes its force.
                a.setX(b.x());
                run();
                controller.myEndState = state;
            }
        }
        // One look at the end is enough: a NaN in star B's position would survive further
        // additions and be copied to star A.
        EXPECT_TRUE(std::isfinite(a.x() + b.x()));
    };
    expectFinite(control<NewControl>(0));
    auto& haughty = control<ControlTest>(0);
    haughty.aojiao = true;
    expectFinite(haughty);
}

TEST_F(Controllers, RiseByLawsOfTheirOwn) {
    const auto climb = [&] {
        // Three seconds let the speed settle; the rise over one more frame, times the frame rate,
        // is then the steady speed.
        runFor(3);
        const float before = b.z();
        run();
        return (b.z() - before) * fps;
    };
    control<CharControl_tutorial>(50, 1);
    EXPECT_NEAR(climb(), 5, 1e-3);
    control<CharControl_upanddown2_lightdown>(50);
    EXPECT_NEAR(climb(), -10, 1e-3);
    press(Key::Up);
    EXPECT_NEAR(climb(), 10, 1e-3);
    control<NewControl>(-60, 1000);
    EXPECT_LT(climb(), -40);
}

TEST_F(Controllers, AHitLastsThreeSecondsAndUntilTheStarsAreCloseOnItsOwnFlags) {
    control<CharControlEnergy>(0.5f);
    run();
    CharControlEnergy::hittingInitial = true;
    runFor(2.9f);
    // The flags belong to each controller class, so a hit on this one must not show on the others.
    EXPECT_TRUE(CharControlEnergy::isHit);
    EXPECT_FALSE(ControlTest::isHit || EarlierFlags::isHit);
    EXPECT_EQ(a.get<ParticleSystem>().rate, 10);
    EXPECT_EQ(b.get<ParticleSystem>().rate, 5);

    a.setX(b.x() + 60);
    runFor(0.5f);
    // By now 3.4 s have passed, but the stars are 60 apart, so the time alone does not end the
    // hit.
    EXPECT_TRUE(CharControlEnergy::isHit);
    a.setX(b.x() + 1);
    run();
    EXPECT_FALSE(CharControlEnergy::isHit);
    EXPECT_EQ(b.get<ParticleSystem>().rate, 10);
}

TEST_F(Controllers, TheDimmerControllerCannotBeToldToEndAHit) {
    // The parameter is there only to deduce the class, whose static flags the body uses. Each flag
    // gets a frame of its own, so that the hit has begun before its end is asked for.
    const auto forcedEndEnds = [&]<class Kind>(Kind& /*controller*/) {
        run();
        Kind::hittingInitial = true;
        run();
        Kind::hittingForcedEnd = true;
        run();
        return !Kind::isHit;
    };
    EXPECT_TRUE(forcedEndEnds(control<NewControl>(1)));
    EXPECT_FALSE(forcedEndEnds(control<CharControl_upanddown2_lightdown>(1)));
}

TEST_F(Controllers, SnowSlowsTheRise) {
    control<CharControl_Nov22Copy>(50);
    FloatingFloor::minZPos = 1000;
    for (int frame = 0; frame < 100; ++frame) {
        run();
        // Asked for again after each frame, so the effect is still at work when the speed is
        // measured.
        CharControl_Nov22Copy::snowEffectInitial = true;
    }
    const float before = b.z();
    run();
    EXPECT_NEAR((b.z() - before) * fps, 3, 0.01);
}

TEST_F(Controllers, TheEndSequenceFallsLandsApartAndMergesOnTheRise) {
    fps = 60;
    control<CharControl_upanddown2>(30, 500);
    run();
    EarlierFlags::myEndState = EndState::FALL;
    runFor(14.9f);
    EXPECT_TRUE(EarlierFlags::isHit);
    // The fall takes 15 s: 14.9 s have passed, and the change has to come within the next 0.2 s.
    // The blackout is timed the same way, to 5 s.
    ASSERT_TRUE(runUntil([] { return EarlierFlags::myEndState == EndState::BLACKOUT; }, 0.2f));
    runFor(4.9f);
    EXPECT_GE(FadeEffect::alphaFadeValue, 1);
    ASSERT_TRUE(runUntil([] { return EarlierFlags::myEndState == EndState::ONGROUND; }, 0.2f));
    EXPECT_EQ(a.position(), Vec3(b.x() + 50, 0, 30));
    EXPECT_EQ(camera.position(), Vec3(b.x() + 25, 50, 30));

    // On the ground star A stands 50 to the right of star B, and walking left to it is what starts
    // the rise.
    hold(Key::Left);
    ASSERT_TRUE(runUntil([] { return EarlierFlags::myEndState == EndState::RISING; }));
    EarlierFlags::hittingInitial = true;
    ASSERT_TRUE(runUntil([&] { return b.z() > 1500; }, 120));
    EXPECT_FALSE(EarlierFlags::isHit);
    EXPECT_NEAR(a.x(), b.x(), 1.5);
}

TEST_F(Controllers, TheEdgeDarkensHoldsThePairAndClearsAgain) {
    auto& edge = add<FadeBoundary>();
    edge.myPlayer = {a, b};
    const auto stand = [&](float ax, float bx) {
        a.setX(ax);
        b.setX(bx);
        run();
        return edge.FadeBoundaryAlpha;
    };
    EXPECT_EQ(stand(-300, -300), 0.5f);
    EXPECT_FALSE(FadeBoundary::LeftOut);
    stand(-450, -400);
    EXPECT_TRUE(FadeBoundary::LeftOut);
    // Star A is put back to -410, while star B at -400 is within bounds and stays.
    EXPECT_EQ(Vec2(a.x(), b.x()), Vec2(-410, -400));
    EXPECT_EQ(stand(0, 0), 0);
    EXPECT_FALSE(FadeBoundary::LeftOut);
}

}  // namespace
}  // namespace lirrow
