/*
 * Plays the early level and its title scene as loaded from their real definitions, rather than
 * from hand-made objects. Tests move the two stars to the heights where gates and the end line
 * act, then watch the global flags that the level's scripts set. Those flags are static and
 * outlive a scene, so one test checks that loading the journey resets them.
 */
#include "core/Utility.h"
#include "core/shared_state/EarlierFlags.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "legacy/early_level/CharMove.h"
#include "legacy/early_level/Gates.h"
#include "legacy/early_level/TitleIntro.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

using EarlyLevel = EngineTest;

TEST_F(EarlyLevel, ALockedGateGroundsBothStarsUntilARisingLightOpensIt) {
    load("storm-gates");
    run();
    Object &a = Utility::GetATr(), &b = Utility::GetBTr();
    Object& gate = findAny<LevelGating>()->object();
    a.setZ(gate.z() - 4);
    b.setZ(gate.z() - 4);
    run();
    EXPECT_FALSE(CharMove::canFly);
    int grounded = 0;
    // The limit of 300 frames keeps the loop from running forever if flight never returns. Two
    // stars taking from the same three seconds make it 1.5 s.
    for (; !CharMove::canFly && grounded < 300; ++grounded) run();
    EXPECT_NEAR(grounded / fps, 1.5f, 0.05f);  // both stars count the three seconds down

    // A light that rises past its gates opens them all at once, and they rain out.
    auto& key = add<LevelClear>({0, 0, 10000});
    for (const auto gating : findAll<LevelGating>()) key.gates.push_back(gating->object());
    run();
    for (const auto gating : findAll<LevelGating>()) EXPECT_TRUE(gating->levelUnlocked);
    run();
    // Above the open gate by now, the stars must keep their flight rather than be grounded a
    // second time.
    a.setZ(gate.z() + 10);
    b.setZ(gate.z() + 10);
    run();
    EXPECT_TRUE(CharMove::canFly);
}

TEST_F(EarlyLevel, PastTheEndLineTheStarsSpiralAndThenMerge) {
    load("storm-gates");
    run();
    Object &a = Utility::GetATr(), &b = Utility::GetBTr();
    a.setPosition({-6, 0, 800});
    b.setPosition({6, 0, 800});
    run();
    EXPECT_TRUE(Global::gameEnd && Global::TwoPlayer);
    float nearest = infinity;
    // Sampled in every frame because the stars pass through each other, and a single look at the
    // end of the 20 s could find them far apart.
    for (int frame = 0; frame < 20 * fps; ++frame, run()) nearest = std::min(nearest, std::abs(a.x() - b.x()));
    EXPECT_LT(nearest, 1.5f);  // they swing through each other
    runFor(30);
    EXPECT_LT(std::abs(a.x() - b.x()), 0.5f);
}

TEST_F(EarlyLevel, AnEndSequenceLeftBehindDoesNotFollowIntoTheJourney) {
    load("storm-gates");
    run(2);
    // Stale values of the kind a level can leave behind: an end state in progress and a low
    // ceiling. Loading the next scene has to clear both.
    EarlierFlags::myEndState = EarlierFlags::EndState::FALL;  // as the level's nebula leaves it
    ConstellationLimits::maxZPos = 100;
    load("main");
    run(2);
    EXPECT_EQ(EarlierFlags::myEndState, EarlierFlags::EndState::NONE);  // else no symbol star of the city would charge
    EXPECT_EQ(ConstellationLimits::maxZPos, infinity);
}

TEST_F(EarlyLevel, TheFirstKeyLetsTheMeteorFallIntoTheGame) {
    load("meteor-title");
    run(30);
    EXPECT_FALSE(GameStart::GameBegin);
    Object& meteor = getObject("fallingLirrowMeteor");
    // Taken before the key is pressed, so that the drop measured later counts from the resting
    // place.
    const float from = meteor.z();
    ASSERT_TRUE(runUntil(
        [&] {
            // Pressed again at each check, so the test does not depend on the exact frame from
            // which the title accepts a key.
            press(Key::Space);
            return GameStart::GameBegin;
        },
        2));
    EXPECT_FALSE(getObject("Title").get<SpriteRenderer>().enabled());
    run(60);
    EXPECT_LT(meteor.z(), from - 0.5f);
    ASSERT_TRUE(runUntil([] { return Scenes::currentName() == "main"; }, 30));
}

}  // namespace
}  // namespace lirrow
