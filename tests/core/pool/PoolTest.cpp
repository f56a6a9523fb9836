/*
 * Tests how copies are made ahead, handed out and given back, and how scenery is removed bit by
 * bit. A pool is created for a template, fills over several frames, and then ReuseObject hands out
 * a copy and tells its PoolObject parts through OnObjectReuse. The ladder draws on the same pools
 * for the slots in view, while DelayedDestroy and AutoDisable take whole objects away for good.
 */
#include "core/pool/AutoDisable.h"
#include "core/pool/DelayedDestroy.h"
#include "core/pool/PoolManager.h"
#include "core/pool/SinWaveLadderGenerator.h"
#include "core/shared_state/FrontEnd.h"
#include "scenes/kit/Kit.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

struct Counted : PoolObject {
    int handOuts = 0;
    Vec3 placedAt;  ///< as the last hand-out found it
    void OnObjectReuse() override {
        ++handOuts;
        // Infinity marks a copy that was not yet active when told of its reuse. Comparing with the
        // expected place thus checks that both position and activation come first.
        placedAt = object().isActiveInScene() ? object().position() : Vec3::all(infinity);
    }
};

class Pool : public EngineTest {
protected:
    PoolManager& pools = add<PoolManager>();
    Template spark{"Spark", [](Object& copy) { copy.add<Counted>(); }};
};

TEST_F(Pool, FillsTenCopiesAFrameAndOnlyOnce) {
    pools.CreatePool(spark, 25);
    pools.CreatePool(spark, 99);
    // The first ten exist before any frame has run. The count stays at 25, so the second request,
    // for 99, changes nothing.
    for (const int copies : {10, 20, 25, 25}) {
        EXPECT_EQ(pools.object().child("Spark Pool").childCount(), copies);
        run();
    }
}

TEST_F(Pool, RecyclesTheCopyLongestInUse) {
    EXPECT_FALSE(pools.ReuseObject(spark, {}));
    EXPECT_EQ(logged("Create Pool before using PoolObject"), 1);

    pools.CreatePool(spark, 2);
    const auto first = pools.ReuseObject(spark, {});
    EXPECT_NE(pools.ReuseObject(spark, {}), first);
    EXPECT_FALSE(pools.HasDisablePoolObject(spark));
    // Both copies are in use, so the one handed out first is taken back and moved.
    EXPECT_EQ(pools.ReuseObject(spark, {1, 2, 3}), first);
    EXPECT_EQ(first->position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->get<Counted>().handOuts, 2);
    EXPECT_EQ(first->get<Counted>().placedAt, Vec3(1, 2, 3));
}

TEST_F(Pool, QueuesACopyGivenBackTwiceOnce) {
    pools.CreatePool(spark, 1);
    auto& copy = pools.ReuseObject(spark, {})->get<Counted>();
    copy.DisableSelf();
    copy.DisableSelf();
    // With a single copy, this empties the queue only if the two returns above put it in once.
    pools.ReuseObject(spark, {});
    EXPECT_FALSE(pools.HasDisablePoolObject(spark));
}

TEST_F(Pool, ALadderStandsCopiesOnlyOnTheSlotsInView) {
    Object& camera = addCamera(root(), {0, 50, -50});
    auto& ladder = add<SinWaveLadderGenerator>();
    ladder.object().setLocalScale({20, 1, 100});
    ladder.prefab = spark;
    ladder.T = 40;
    run(3);
    ASSERT_EQ(ladder.posHolders.size(), 11u);
    EXPECT_NEAR(ladder.posHolders[1].position.x, 10, 1e-4);
    // Slots 10 apart from 0 to 100 make 11, and those at 0, 10, 20, 30 and 40 lie below that edge.
    EXPECT_EQ(findAll<Counted>().size(), 5u);  // the widened view reaches 40.4 up

    camera.setZ(95);
    run();
    EXPECT_TRUE(findAll<Counted>().empty());
}

TEST_F(Pool, ALadderWithNoSpacingHasNoSlots) {
    addCamera(root(), {0, 50, -50});
    // Steps of zero or less would never reach the top of the ladder, so such a spacing must give
    // no slots at all.
    for (const float spacing : {0.f, -10.f}) {
        auto& ladder = add<SinWaveLadderGenerator>();
        ladder.object().setLocalScale({20, 1, 100});
        ladder.prefab = spark;
        ladder.zDelta = spacing;
        run(3);
        EXPECT_TRUE(ladder.posHolders.empty()) << spacing;
    }
    EXPECT_TRUE(findAll<Counted>().empty());
}

TEST_F(Pool, SceneryIsTakenApartAFewPiecesAFrameChildrenFirst) {
    add<DelayedDestroy>();
    const Ref<Object> scenery = place("Scenery");
    for (int i = 0; i < 10; ++i) scenery->addChild();
    DelayedDestroy::DissectAndDestroy(scenery);
    // The first frame only switches the scenery off. Each of the next two takes four children, and
    // the last takes the remaining two and then the scenery itself.
    for (const int left : {10, 6, 2}) {
        run();
        EXPECT_FALSE(scenery->isActive());
        EXPECT_EQ(scenery->childCount(), left);
    }
    run();
    EXPECT_FALSE(scenery);
}

TEST_F(Pool, SceneryGoesBehindItsMarkOrIntoItsStageAndAtOnceFromAChapterStart) {
    using STAGE = CharacterManager::STAGE;
    add<DelayedDestroy>();
    Object& starA = place("Char1");
    const auto addScenery = [this](STAGE until) -> Ref<AutoDisable> {
        auto& scenery = add<AutoDisable>();
        scenery.disableStage = until;
        scenery.delay = 1;
        return scenery;
    };
    const auto byMark = addScenery(STAGE::END), byStage = addScenery(STAGE::II), skipped = addScenery(STAGE::III);
    // Its stage is END, which doesn't come in this test, so only the mark can remove it.
    byMark->destroyMark = place("Mark").setPosition({0, 0, 100});
    CharacterManager::gameStage = STAGE::II;
    runFor(0.5f);
    EXPECT_TRUE(byMark);
    starA.setZ(101);
    // Just 0.9 s have passed in all: the mark works without the delay of 1 s, while the stage
    // still waits for it.
    runFor(0.4f);
    EXPECT_FALSE(byMark);
    EXPECT_TRUE(byStage);
    runFor(0.2f);
    EXPECT_FALSE(byStage);

    // Stage III lies before the chapter started from, so its scenery goes within one frame despite
    // the delay.
    ChapterStart::_TestLevel = ChapterStart::TESTINGLEVEL::IV;
    CharacterManager::gameStage = STAGE::III;
    run();
    EXPECT_FALSE(skipped);
}

}  // namespace
}  // namespace lirrow
