/*
 * Tests the set pieces of the ending and the star sky of the title. The Ending fixture pins the
 * pair at a chosen height, and the station and the tower answer to that height as time runs; a
 * test moves on by calling holdAt again. The sky stars answer to endLightenedRange instead, which
 * their test sets directly.
 */
#include "chapters/late/ending/EndStation.h"
#include "chapters/late/ending/EndTower.h"
#include "chapters/late/ending/SkyStars.h"
#include "core/flow/LoadLevelTransition.h"
#include "scenes/World.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

class Ending : public PairTest {
protected:
    Ending() {
        holdAt(world::endingStart);
        Scenes::add(LevelIndex::ENDING);
        run(2);
    }

    void holdAt(float z) {
        startAt(STAGE::V, {world::centreX, 0, z});
        // Has to follow startAt, since it pins the stars to the positions that startAt has just
        // given them.
        pin(starA.position(), starB.position());
    }
};

TEST_F(Ending, TheStationLightsItsBeamsInTurnAndPartsItsWings) {
    const auto& station = *findAny<EndStationManager>();
    const auto& wing = *findAny<TransformEndStation>();
    // A copy, because the wing's own position changes later.
    const Vec3 closed = wing.object().position();
    runFor(2);
    EXPECT_EQ(wing.object().position(), closed);

    holdAt(world::endStation);
    // A few steps are enough for the lower beam to be full, while the upper one has not begun.
    run(3);
    EXPECT_EQ(station.downBeamScript->myState, EndPillarLineBeamState::STATE::FULL);
    EXPECT_EQ(station.upBeamScript->myState, EndPillarLineBeamState::STATE::NONE);
    runFor(8);
    EXPECT_EQ(station.upBeamScript->myState, EndPillarLineBeamState::STATE::DARK);
    EXPECT_LT(distance(wing.object().position(), closed + wing.moveDist), 1);
}

TEST_F(Ending, TheTowerComesForwardAndItsTipGrowsIntoPlace) {
    const Object& tower = findAny<PillarMovingClose>()->object();
    const auto& tip = *findAny<TowerTopGrow>();
    const float sunken = tip.object().z();
    holdAt((world::endTowerBottom + world::endTowerTop) / 2);
    runFor(1);
    // The tower's y follows the pair's height: halfway up it is half its depth away, and at the
    // top it is 0.
    EXPECT_NEAR(tower.y(), -world::endTowerDepth / 2, 0.1);
    EXPECT_EQ(tip.object().z(), sunken);

    holdAt(world::endTowerTop);
    runFor(15);
    // Both checks are exact, so the movements must land on their goals and not merely approach
    // them.
    EXPECT_EQ(tower.y(), 0);
    EXPECT_EQ(tip.object().z(), sunken + tip.deltaHeight);
}

TEST_F(Ending, SkyStarsLightWithinTheRangeAndWakeTheirBeacons) {
    CharacterManager::endLightenedRange = 500;
    runFor(15);
    for (const auto star : findAll<EndStarLighted>()) {
        const Object& place = star->object();
        const bool isReached = distance(place.position(), EndStarLighted::topTr().position()) < 500;
        // Checked both ways: stars within 500 are lit and those beyond stay dark.
        ASSERT_EQ(place.get<SpriteRenderer>().color.a > 0, isReached);
        // Groups without an ActiveTransformer have no beacon to check.
        if (place.parent().find<ActiveTransformer>()) {
            EXPECT_EQ(place.parent().child("Middle3").get<SpriteRenderer>().enabled(), isReached);
        }
    }
}

using TitleSky = EngineTest;

TEST_F(TitleSky, StandsStillAndShinesUntilTheFirstKey) {
    // The parameter is auto, so get needs the word template to be parsed as a template call.
    const auto shining = [] {
        return std::ranges::count_if(
            findAll<TitleStar>(), [](auto star) { return star->object().template get<SpriteRenderer>().color.a > 0; });
    };
    load("title");
    runFor(12);
    EXPECT_EQ(findAny<PillarMovingClose>()->object().y(), 0);
    EXPECT_EQ(shining(), std::ssize(findAll<TitleStar>()));
    press(Key::Q);
    runFor(10.5f);
    EXPECT_EQ(shining(), 0);
}

}  // namespace
}  // namespace lirrow
