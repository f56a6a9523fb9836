/*
 * Follows the snow's smaller stars through their states: one that freezes and thaws, one that ends
 * the blizzard at the station, and pooled ones that rise or fall near the pair. A test makes its
 * star directly or through a generator, runs until a state is reached, and then checks what the
 * star did to the pair or to shared values in SnowWind and SnowStationManager. The seconds given
 * to runUntil are upper limits, so an expected state that never comes fails the test instead of
 * hanging it.
 */
#include "SnowTest.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "chapters/late/snow/stars/SnowStarAI.h"
#include "chapters/late/snow/stars/Spawners.h"
#include "chapters/late/snow/stars/Station.h"
#include "chapters/late/snow/stars/StationStars.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/flow/GameController.h"
#include "engine/render/LineRenderer.h"

namespace lirrow {
namespace {

// Adds the energy flow with its sparks, and the station the stars rise to.
class SnowStars : public SnowTest {
protected:
    SnowStars() {
        // The prefab is a name and a builder. EnergyParticle is the part the falling-star test
        // counts to see how many sparks were sent.
        add<EmitEnergyFlow>().parPrefab = {"Spark", [](Object& spark) {
                                               spark.add<ParticleSystem>();
                                               spark.add<TrailRenderer>();
                                               spark.add<EnergyParticle>();
                                           }};
    }

    SnowRisingStar& risingStar(Vec3 at) { return snow::addRisingStar(root(), at).get<SnowRisingStar>(); }

    /// A pooled star in the play plane.
    SnowStarAI& pooledStar(Vec3 at) {
        // A pool of one, so the star handed out below is the one just created.
        PoolManager::instance().CreatePool(snow::snowStar(), 1);
        auto& star = PoolManager::instance().ReuseObject(snow::snowStar(), at)->get<SnowStarAI>();
        // A star may start below the play plane, so it is reused again until a frame ends with y
        // at -10 or higher. The loop has no time limit of its own.
        for (run(); star.object().y() < -10; run()) star.OnObjectReuse();
        return star;
    }

    Object& station = place("StationTarget_Top", snow::beside(0, world::snowStation));
};

TEST_F(SnowStars, ThawedInTheWindAStarFreezesAgainAtItsFloorUntilTheSymbolLights) {
    using enum StationStar::STATE;
    SnowWind::windSpeed = 50;
    auto& floor = add<SnowLevelActiveSymbol>(snow::beside(0, 8800));
    // The floor serves as a target, and the test writes its mystate by hand further down.
    floor.object().setActive(false);
    auto& star = risingStar(a.position() + zAxis * 5);
    star.BeginWithFrozen = true;
    star.myTargetSnowFloor = floor.object();
    // The order of the list matters: each wait begins where the last one ended, with up to 25
    // seconds for each state.
    for (const auto state : {FOLLOWING_1, FOLLOWING_2, DEFROZEDRISE, TOFROZEN, FROZEN}) {
        ASSERT_TRUE(runUntil([&] { return star.myState == state; }, 25)) << static_cast<int>(state);
    }
    // The pair began at z 8500, so this asks for more than 10 gained.
    EXPECT_GT(a.z(), 8510) << "it pushed the pair on";

    putPair(star.object().position());
    runFor(3);
    EXPECT_EQ(star.myState, FROZEN) << "no touch thaws it by its floor";
    floor.mystate = SnowLevelActiveSymbol::STATE::LIGHTING;
    EXPECT_TRUE(runUntil([&] { return star.myState == RISING; }, 10));
}

TEST_F(SnowStars, TheLastStairsStarEndsTheBlizzardAtTheStation) {
    putPair(station.position() - zAxis * 30);
    // Star and pair line up below the station: the pair 30 short of it, the star 45. The Ref turns
    // false once the star is destroyed, which is what the wait looks for.
    const Ref<SnowRisingStar> star = risingStar(a.position() - zAxis * 15);
    star->LastStairStar = true;
    ASSERT_TRUE(runUntil([&] { return !star; }, 8));
    EXPECT_EQ(SnowStationManager::StationEnergy, 1);
    EXPECT_EQ(SnowStationManager::ShineTime, 1.5f);
    EXPECT_TRUE(SnowWind::SnowBlizzardFinished);
}

TEST_F(SnowStars, StarsThatSwayByTheFrameKeepStillInAPause) {
    const Object& rising = risingStar({0, 0, 9000}).object();
    const Object& lone = add<SnowLevelRisingStar>({0, 0, 9000}).object();
    runFor(1);
    // As a pause leaves the game: the clock all but stopped, so each frame's sway would be the same step aside.
    GameController::isPause = true;
    Time::setScale(GameController::PAUSE_TIMESCALE);
    const Vec3 risingBefore = rising.position(), loneBefore = lone.position();
    runFor(2);
    EXPECT_EQ(rising.position(), risingBefore);
    EXPECT_EQ(lone.position(), loneBefore);
}

TEST_F(SnowStars, AfterTheBlizzardAStarComesFromBelowLiftsThePairAndGoesBackToItsPool) {
    add<RisingStarGenerator>().RisingStarPrefab = snow::snowStar();
    // Waiting longer here than the 15.1 seconds allowed below shows that the blizzard holds the
    // star back, not the generator's interval.
    EXPECT_FALSE(runUntil([] { return bool(findAny<SnowStarAI>()); }, 16));
    SnowWind::SnowBlizzardFinished = true;
    ASSERT_TRUE(runUntil([] { return bool(findAny<SnowStarAI>()); }, 15.1f));
    run();
    const auto star = findAny<SnowStarAI>();
    EXPECT_GT(star->object().z(), a.z() - 285);

    while (star->object().y() < -10) {
        star->OnObjectReuse();
        run();
    }
    // Puts the pair 20 ahead of the star, in its path, so that it meets them as it rises.
    putPair({star->object().x(), 0, star->object().z() + 20});
    const float from = a.z();
    ASSERT_TRUE(runUntil([&] { return !star->isLive(); }, 25));
    EXPECT_GT(a.z(), from + 10);
}

TEST_F(SnowStars, AFallingStarSavedByStarBFallsNoMore) {
    using enum SnowStarAI::STATE;
    CharacterManager::gameStage = CharacterManager::STAGE::VI;
    auto& star = pooledStar(a.position() + Vec3{100, 0, 60});
    // Star B stands under the falling star while star A stays 100 to the side, so the rescue is
    // star B's.
    b.setX(star.object().x());
    EXPECT_EQ(star.myState, FALL);
    ASSERT_TRUE(runUntil([&] { return star.myState == RISING; }, 8));
    EXPECT_EQ(findAll<EnergyParticle>().size(), 15u);
    ASSERT_TRUE(runUntil([&] { return !star.isLive(); }, 30));
    // Still rising when it went back to the pool, so the saved star did not end in a fall.
    EXPECT_EQ(star.myState, RISING);
}

}  // namespace
}  // namespace lirrow
