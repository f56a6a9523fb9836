/*
 * Loads the main scene with a chosen start and checks where the stars land and what the start
 * marks as already done. The choice travels in the static `_TestLevel`, which is written before
 * the load. The first frame leaves the stars near the bottom and the second places them, so the
 * tests count frames exactly. One parameterized test checks the starts that move the pair, row by
 * row; the others cover no choice, the credits, the order of choices, leftovers of an earlier game
 * and the energy sent to the top light.
 */
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/city/Storm.h"
#include "chapters/light/network/MistGates.h"
#include "chapters/start/TestManager.h"
#include "core/Utility.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/save/SaveAndLoad.h"
#include "core/shared_state/SnowWind.h"
#include "scenes/World.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

using Start = ChapterStart::TESTINGLEVEL;
using STAGE = CharacterManager::STAGE;
using LV6STAGE = CharacterManager::LV6STAGE;

// The gates that a start opens: `mist` unlocks the BlackGating of `myst1`, and `mistAndStorm` also
// the LighteningGating of `myst2`.
enum class Gates { untouched, mist, mistAndStorm };

// What one start should lead to. Rows fill it by position, so the order of the fields matters, and
// a new field belongs at the end with a default.
struct Placing {
    Start start;
    // `z` is the height of star B; `aOffset` is how far star A stands from it along x, negative
    // for the other side.
    float z, aOffset;
    STAGE stage;
    Gates gates = Gates::untouched;
    int checkPoint = 0;  ///< the one that is activated, if any; the third brings the late scenes
    // Compared one second later than the rest, once the snow scene may have had its say.
    bool blizzardOver = false;
    LV6STAGE lv6 = LV6STAGE::PRE;
};

TestManager& starts() { return getObject("GameController").get<TestManager>(); }

class ChapterStartPlacing : public EngineTest, public testing::WithParamInterface<Placing> {};

TEST_P(ChapterStartPlacing, ComesOneFrameAfterTheStart) {
    const Placing expected = GetParam();
    ChapterStart::_TestLevel = expected.start;
    load("main");
    run();
    EXPECT_FALSE(CharacterManager::reachGround);
    // Still near the bottom, so the placing cannot have happened in the first frame.
    EXPECT_LT(Utility::GetBTr()->z(), 5);

    run();
    EXPECT_TRUE(CharacterManager::reachGround);
    // Compared exactly, because the placing happens in the frame that has just run.
    EXPECT_EQ(Utility::GetBTr()->z(), expected.z);
    EXPECT_EQ(Utility::GetATr()->position(), Utility::GetBTr()->position() + xAxis * expected.aOffset);
    EXPECT_EQ(CharacterManager::gameStage, expected.stage);
    // Start III is the one that does not count as testing.
    EXPECT_EQ(CharacterManager::instance().isTesting, expected.start != Start::III);
    EXPECT_EQ(CharacterManager::Lv6Stage, expected.lv6);
    if (expected.start == Start::EndZoomOut) {
        EXPECT_EQ(CharacterManager::endState, CharacterManager::EndState::MIRRORCROSS);
    }
    EXPECT_EQ(logged(format("Test Level ={}", ChapterStart::startNames[static_cast<int>(expected.start)])), 1);

    // Scenery that the start has left behind may already be gone.
    const TestManager& marks = starts();
    if (marks.myst1) {
        EXPECT_EQ(marks.myst1->get<BlackGating>().isUnlocked, expected.gates != Gates::untouched);
    }
    if (marks.myst2) {
        EXPECT_EQ(marks.myst2->get<LighteningGating>().isUnlocked, expected.gates == Gates::mistAndStorm);
    }
    if (marks.checkPoint2) {
        EXPECT_EQ(marks.checkPoint2->get<CheckPointNew>().isActivated, expected.checkPoint == 2);
    }
    // Read without a guard, unlike the marks above: the third checkpoint has to exist after every
    // one of these starts.
    EXPECT_EQ(marks.checkPoint3->get<CheckPointNew>().isActivated, expected.checkPoint == 3);
    // The late scenes must be absent as well as present: they load with the third checkpoint and
    // with no earlier one.
    EXPECT_EQ(Scenes::isLoadedOrLoading(LevelIndex::METEOR), expected.checkPoint == 3);
    EXPECT_EQ(Scenes::isLoadedOrLoading(LevelIndex::ENDING), expected.checkPoint == 3);

    runFor(1);  // the snow scene may load meanwhile
    EXPECT_EQ(SnowWind::SnowBlizzardFinished, expected.blizzardOver);
}

constexpr auto mist = Gates::mist, both = Gates::mistAndStorm, none = Gates::untouched;
// In the order of the journey. The row for V, for example, puts star B 600 below the second
// checkpoint and star A 1 beside it, in stage IV, with both gates open and checkpoint 2 active. A
// start's number and its stage often differ.
const Placing placings[] = {
    {Start::II, world::gateLights, 1, STAGE::II},
    {Start::III, world::topLight - 30, 5, STAGE::II, mist},
    {Start::IV, world::checkPoint1 + 150, 1, STAGE::III, mist},
    {Start::V, world::checkPoint2 - 600, 1, STAGE::IV, both, 2},
    {Start::SNOW_NORESCUE, world::checkPoint2, 1, STAGE::V, both, 2},
    {Start::LAST_CIRCLE, world::circle3, 1, STAGE::V, both, 2},
    {Start::QUIET_SNOW, world::circle3, 1, STAGE::V, both, 2, true},
    {Start::VI, world::checkPoint3 - 20, -1, STAGE::V, both, 3, true},
    {Start::FALL, world::asteroids - 100, -1, STAGE::VI, both, 3, true},
    {Start::Ending, world::asteroids + 200, 1, STAGE::VI, none, 3, true, LV6STAGE::REVIVE},
    {Start::EndZoomOut, world::endToFade - 300, 0, STAGE::END, none, 3, true, LV6STAGE::REVIVE},
};

INSTANTIATE_TEST_SUITE_P(All, ChapterStartPlacing, testing::ValuesIn(placings), [](const auto& placing) {
    // GoogleTest needs names that are unique and made of letters, digits and underscores, so a new
    // entry in `startNames` must keep to that.
    return ChapterStart::startNames[static_cast<int>(placing.param.start)];
});

class ChapterStarting : public EngineTest {
protected:
    // Runs no frame itself, so a test can still change the loaded scene before the start takes
    // effect.
    void begin(Start chosen) {
        ChapterStart::_TestLevel = chosen;
        load("main");
    }
};

TEST_F(ChapterStarting, WithoutAChoiceNothingHappens) {
    begin(Start::NONE);
    // Two frames, since any placing would show in the second.
    run(2);
    EXPECT_FALSE(CharacterManager::reachGround);
    EXPECT_FALSE(CharacterManager::instance().isTesting);
    EXPECT_EQ(CharacterManager::gameStage, STAGE::PRE);
    EXPECT_EQ(logged("Test Level ="), 0);
}

TEST_F(ChapterStarting, TheScenesOwnChoiceWinsOverTheTitles) {
    begin(Start::II);
    // Set after the load and before the first frame. It overrides the title's choice and is
    // written back to the static.
    starts().testLevel = Start::VI;
    run(2);
    EXPECT_EQ(ChapterStart::_TestLevel, Start::VI);
    EXPECT_EQ(Utility::GetBTr()->z(), world::checkPoint3 - 20);
}

TEST_F(ChapterStarting, TheCreditsStartLeavesTheStarsWhereTheyStand) {
    begin(Start::Credit);
    run();
    // Taken between the first frame and the second, in which other starts move the pair.
    const Vec3 starA = Utility::GetATr()->position();
    run();
    EXPECT_LT(distance(Utility::GetATr()->position(), starA), 1);  // no more than the pair's own motion
    EXPECT_EQ(CharacterManager::gameStage, STAGE::END);
    EXPECT_TRUE(CharacterManager::reachGround);
    EXPECT_TRUE(CharacterManager::instance().isTesting);
    EXPECT_EQ(logged("Test Level ="), 0);
}

TEST_F(ChapterStarting, TheEndingStartsInTheEndForOneFrame) {
    begin(Start::Ending);
    run();
    // Stage END lasts for this frame alone and gives way to VI in the next, while `Lv6Stage` keeps
    // its value throughout.
    EXPECT_EQ(CharacterManager::gameStage, STAGE::END);
    EXPECT_EQ(CharacterManager::Lv6Stage, LV6STAGE::REVIVE);
    run();
    EXPECT_EQ(CharacterManager::gameStage, STAGE::VI);
    EXPECT_EQ(CharacterManager::Lv6Stage, LV6STAGE::REVIVE);
}

TEST_F(ChapterStarting, TheLastGamesEndOfTheBlizzardIsNotTakenForThisOnes) {
    add<SaveAndLoad>();
    // Statics outlive a scene, so these values are still there when the new game loads.
    SnowWind::SnowBlizzardFinished = SnowCircles::Circle3Unlocked = true;  // as a game past the blizzard left them
    begin(Start::SNOW_NORESCUE);
    run(3);
    ASSERT_EQ(CharacterManager::gameStage, STAGE::V);
    // Without the snow scene's own manager, it must be the start that has cleared the two flags.
    ASSERT_FALSE(findAny<SnowLevelManager>());  // the snow scene has not started
    EXPECT_FALSE(SnowWind::SnowBlizzardFinished);
    EXPECT_FALSE(SnowCircles::Circle3Unlocked);
    EXPECT_EQ(SaveAndLoad::record().levelUnlocked(), Start::SNOW_NORESCUE);
}

TEST_F(ChapterStarting, TheTopLightStartSendsTheEnergyOfStarBUpToIt) {
    begin(Start::III);
    run(2);
    EXPECT_EQ(CharacterManager::upSpeed[CharacterManager::a], 10);
    EXPECT_EQ(CharacterManager::upSpeed[CharacterManager::b], 10);
    const auto sparks = findAll<EnergyParticle>();
    // The count is asserted first, since the loop would pass on an empty list.
    ASSERT_EQ(sparks.size(), 15u);
    for (const auto spark : sparks) {
        EXPECT_EQ(spark->targetTr, starts().topLight);
        // The sparks have only just left star B; their target is the top light.
        EXPECT_LT(distance(spark->object().position(), Utility::GetBTr()->position()), 1);
    }
}

}  // namespace
}  // namespace lirrow
