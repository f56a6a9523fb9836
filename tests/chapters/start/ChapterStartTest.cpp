#include "chapters/start/TestManager.h"
#include "core/Utility.h"
#include "core/shared_state/SnowWind.h"
#include "scenes/World.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

using Start = ChapterStart::TESTINGLEVEL;
using STAGE = CharacterManager::STAGE;

struct Placing {
    Start start;
    float z, aOffset;
    STAGE stage;
    bool blizzardOver = false;
};

class ChapterStartPlacing : public EngineTest, public testing::WithParamInterface<Placing> {};

TEST_P(ChapterStartPlacing, ComesOneFrameAfterTheStart) {
    const Placing expected = GetParam();
    ChapterStart::_TestLevel = expected.start;
    load("main");
    run();
    EXPECT_FALSE(CharacterManager::reachGround);
    EXPECT_LT(Utility::GetBTr()->z(), 5);

    run();
    EXPECT_TRUE(CharacterManager::reachGround);
    EXPECT_EQ(Utility::GetBTr()->z(), expected.z);
    EXPECT_EQ(Utility::GetATr()->position(), Utility::GetBTr()->position() + xAxis * expected.aOffset);
    EXPECT_EQ(CharacterManager::gameStage, expected.stage);
    EXPECT_EQ(CharacterManager::instance().isTesting, expected.start != Start::III);

    runFor(1);  // the snow scene may load meanwhile
    EXPECT_EQ(SnowWind::SnowBlizzardFinished, expected.blizzardOver);
}

const Placing placings[] = {
    {Start::II, world::gateLights, 1, STAGE::II},
    {Start::III, world::topLight - 30, 5, STAGE::II},
    {Start::IV, world::checkPoint1 + 150, 1, STAGE::III},
    {Start::V, world::checkPoint2 - 600, 1, STAGE::IV},
    {Start::SNOW_NORESCUE, world::checkPoint2, 1, STAGE::V},
    {Start::LAST_CIRCLE, world::circle3, 1, STAGE::V},
    {Start::QUIET_SNOW, world::circle3, 1, STAGE::V, true},
    {Start::VI, world::checkPoint3 - 20, -1, STAGE::V, true},
    {Start::FALL, world::asteroids - 100, -1, STAGE::VI, true},
    {Start::Ending, world::asteroids + 200, 1, STAGE::VI, true},
    {Start::EndZoomOut, world::endToFade - 300, 0, STAGE::END, true},
};

INSTANTIATE_TEST_SUITE_P(All, ChapterStartPlacing, testing::ValuesIn(placings), [](const auto& placing) {
    return ChapterStart::startNames[static_cast<int>(placing.param.start)];
});

}  // namespace
}  // namespace lirrow
