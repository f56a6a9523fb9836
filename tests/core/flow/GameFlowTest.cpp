/*
 * Runs the game's flow with scenes that only note their index when built, so that a test can tell
 * what was loaded and in which order. GameController turns keys, idle time and the pair's place
 * into pauses, restarts, demos and streaming, and the tests read the outcome from the time scale,
 * the fade and that list. Slow motion and lightning are checked in the same way, frame by frame.
 */
#include <set>

#include "core/effects/FadeEffect.h"
#include "core/effects/lightening.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/flow/SlowModManager.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/Engine.h"
#include "engine/system/Time.h"
#include "scenes/World.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

class GameFlow : public PairTest {
protected:
    GameFlow() {
        for (int index = 0; index < LevelIndex::TRANSITION; ++index) {
            // Replaces each scene before the transition with a recorder, so loading one builds
            // nothing and leaves a trace in the list.
            Scenes::redefine(index, [this, index](Object&) { built.push_back(index); });
        }
    }

    Ref<Object> streamUnderCover() {
        flow.dynamicLoadingOn = true;
        flow.Lv5LoadingMark = getObject("Lv5LoadingMark");
        // The reference turns false once the cover is destroyed, which is how a test sees it go.
        return flow.lv5LoadingParentTr = place("Cover").add<SpriteRenderer>().object();
    }

    GameController& flow = GameController::instance();
    std::vector<int> built;
};

TEST_F(GameFlow, PausesAndResumesOverHalfARealSecond) {
    press(Key::Escape);
    run(13);
    // The easing has to run on real time, since game time slows down with the very scale being
    // eased.
    EXPECT_NEAR(Time::scale(), 0.5f, 1e-3);
    run(16);
    EXPECT_EQ(Time::scale(), GameController::PAUSE_TIMESCALE);
    press(Key::Pad12);
    run(29);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GameFlow, StopsAtOnceAndTellsTheMenuWhenThePlayerLeaves) {
    int told = 0;
    GameController::onSentToBackground = [&] { ++told; };
    for (const bool away : {true, false, true}) Engine::pauseApplication(away);
    run();
    EXPECT_EQ(Time::scale(), GameController::PAUSE_TIMESCALE);
    // Coming back does not lift the pause, so the second departure finds the game already paused
    // and the menu is told just once.
    EXPECT_EQ(told, 1);
}

TEST_F(GameFlow, MultipliesALastingAndAPassingSlowMotion) {
    GameController::SetTimeScaleBase(0.7f, 0.5f);
    GameController::SetTimeScaleForTime2(0.1f, 1, 2, 1);
    runFor(0.8f);
    // Both factors apply at once, 0.7 * 0.1 = 0.07. Later the passing one has climbed back to 0.5,
    // while the lasting 0.7 still holds.
    EXPECT_NEAR(Time::scale(), 0.07f, 1e-3);
    runFor(0.6f);
    EXPECT_NEAR(Time::scale(), 0.7f * 0.5f, 0.02);
}

TEST_F(GameFlow, RestartsToTheTitleAtFullSpeedEvenFromThePause) {
    press(Key::Escape);
    runFor(1);
    hold(Key::R);
    ASSERT_TRUE(runUntil([] { return Scenes::current() == LevelIndex::TITLE_SCREEN; }, 1));
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GameFlow, FadesIntoTheDemoWhenNobodyPlays) {
    flow.autoRestart = true;
    Demo::AIDemoing = false;
    fps = 20;
    runFor(95);
    // The demo is due after 100 idle seconds, and at 95 the screen is half dark.
    EXPECT_NEAR(FadeEffect::alphaFadeValue, 0.5f, 0.03);
    press(Key::Up);
    runFor(1);
    EXPECT_LE(FadeEffect::alphaFadeValue, 0);
    const float from = Time::realNow();
    ASSERT_TRUE(runUntil([] { return Demo::AIDemoing; }, 200));
    // The key press set the idle time back to zero and one second has passed since, which leaves
    // 99 of the 100.
    EXPECT_NEAR(Time::realNow() - from, 99, 0.2);
    EXPECT_EQ(built, std::vector{LevelIndex::SPLASH_SCREEN});
}

TEST_F(GameFlow, LeavesAForgottenPauseBehindForTheDemo) {
    flow.autoRestart = true;
    fps = 10;
    press(Key::Escape);
    // The idle time goes on counting during a pause, so the demo still comes, and it must not
    // inherit the stopped clock.
    ASSERT_TRUE(runUntil([] { return Scenes::current() == LevelIndex::SPLASH_SCREEN; }, 101));
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(GameController::isPause);
}

TEST_F(GameFlow, ReadsTheFrameRate) {
    flow.showFPS = true;
    fps = 50;
    run(10);
    // The delta is in milliseconds: 1000 / 50 = 20.
    EXPECT_EQ(flow.frameRateText(), "   FPS = 50  deltaTime = 20");
}

TEST_F(GameFlow, StreamsTheLaterChaptersWhileTimeStandsUnderTheCover) {
    const auto cover = streamUnderCover();
    startAt(STAGE::III, {0, 0, 2500});
    run(10);
    EXPECT_EQ(built, std::vector{LevelIndex::SPEEDING});

    startAt(STAGE::IV, {0, 0, world::lv5Loading - 50});
    ASSERT_TRUE(runUntil([&] { return built.size() == 3; }));
    // Time stands still while the chapters load, so the pair cannot fly on into a place that is
    // not built yet.
    EXPECT_EQ(Time::scale(), GameController::PAUSE_TIMESCALE);
    runFor(3.2f);
    EXPECT_EQ(built, (std::vector{LevelIndex::SPEEDING, LevelIndex::SNOW, LevelIndex::METEOR, LevelIndex::ENDING}));
    EXPECT_TRUE(cover);
    runFor(0.3f);
    EXPECT_FALSE(cover);
}

TEST_F(GameFlow, DoesNotLoadAgainWhatAChapterStartHasLoaded) {
    streamUnderCover();
    startAt(STAGE::V, {0, 0, world::checkPoint3});
    Scenes::add(LevelIndex::METEOR);
    Scenes::add(LevelIndex::ENDING);
    runFor(1);
    // The first two entries come from the test's own calls; streaming adds only the scene that was
    // absent, and without stopping time.
    EXPECT_EQ(built, (std::vector{LevelIndex::METEOR, LevelIndex::ENDING, LevelIndex::SNOW}));
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GameFlow, SlowsThePairOnlyWhileBothStarsAreInTheZone) {
    place("Zone", {0, 0, 900}).setLocalScale(20).add<SlowModTrigger>().upSpMod = 0.3f;
    // A scale of 20 reaches 10 to each side, so a star at 10 is just on the edge and does not
    // count as inside, while one at 9 does.
    pin({10, 0, 900}, {0, 0, 900});
    run(5);
    EXPECT_EQ(SlowModManager::upSpMod, 1);
    pin({9, 0, 900}, {0, 0, 900});
    run(6);
    // After six frames the factor is still on its way from 1 to 0.3, because it changes in steps
    // and does not jump.
    EXPECT_NEAR(SlowModManager::upSpMod, 0.5f, 1e-4);
    EXPECT_EQ(SlowModManager::acMod, 1);
    pin({30, 0, 900}, {0, 0, 900});
    run(7);
    EXPECT_EQ(SlowModManager::upSpMod, 1);
}

TEST_F(GameFlow, LightningFlashesOnceOrTwice) {
    const auto& overlay = lightening::instance().object().get<SpriteRenderer>();
    std::set<int> pulseCounts;
    for (int strike = 0; strike < 12; ++strike) {
        lightening::Flash();
        int litFrames = 0;
        for (int frame = 0; frame < 40; ++frame, run()) litFrames += overlay.enabled();
        // A pulse lights the overlay for a tenth of a second, so dividing the lit frames by that
        // many frames gives the number of pulses.
        pulseCounts.insert(roundToInt(litFrames / (0.1f * fps)));
    }
    EXPECT_EQ(pulseCounts, (std::set{1, 2}));
}

}  // namespace
}  // namespace lirrow
