/*
 * Tests the stones, nebulae, ruins and set pieces of the meteor chapter. The Meteors fixture pins
 * the two stars, and the tests place objects on or near them, set the static Pair::Lv6Stage by
 * hand and let time run. The stage decides how a contact ends, so it is set before the contact or
 * the wait that a test is about. The last test instead draws a picture and looks at its colours.
 */
#include "chapters/late/meteors/Asteroids.h"
#include "chapters/late/meteors/EndingEnergyFlow.h"
#include "chapters/late/meteors/MeteorMovement.h"
#include "chapters/late/meteors/MeteorSpawners.h"
#include "chapters/late/meteors/Nebulae.h"
#include "chapters/late/meteors/Revival.h"
#include "core/flow/SlowModManager.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "scenes/World.h"
#include "scenes/meteors/Meteors.h"
#include "scenes/sound/SoundScenes.h"
#include "support/DrawingTest.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;
using enum Pair::LV6STAGE;

/// The stars are held 12 apart, in stage VI, below the breaking point.
class Meteors : public PairTest {
protected:
    Meteors() {
        // The sound bank and the pools are set up before holdAt runs the first steps.
        addSoundBank(root());
        auto& pools = add<MeteorPoolInitialization>();
        pools.crumblePrefab = meteors::crumble();
        pools.smallPrefab = meteors::smallMeteor();
        pools.largePrefab = meteors::largeMeteor();
        holdAt(12000);
    }

    void holdAt(float z) {
        startAt(STAGE::VI, {0, 0, z});
        // Star A is at x 12 and star B at x 0, so an object placed at one is 12 away from the
        // other.
        pin({12, 0, z}, {0, 0, z});
        run(10);
    }

    // A broken stone may live on, hidden or waiting in its pool, so the collider tells its state
    // and not its existence.
    static bool isWhole(const Object& stone) { return stone.get<Collider>().enabled(); }

    template <class Kind>
    Kind& addNebula(Vec3 at) {
        Object& nebula = place("Nebula", at);
        // Small beside the gap of 12, so a nebula placed on one star leaves the other outside.
        nebula.add<SphereCollider>(4);
        return nebula.add<Kind>();
    }
};

// `hits` is about the star and `breaks` about the stone; both are false when the stone passes
// through. The knock-back is a signed speed, and 0 means none.
struct Contact {
    const char* name;
    bool isFalling;
    int star;
    Pair::LV6STAGE stage;
    float z;
    bool hits, breaks;
    float knockBack = 0;
};

class StoneContact : public Meteors, public testing::WithParamInterface<Contact> {};

TEST_P(StoneContact, StrikesOrBreaks) {
    const Contact& contact = GetParam();
    holdAt(contact.z);
    Pair::Lv6Stage = contact.stage;
    runFor(1);
    // Read after the wait, so that the stone is copied right onto the star and touches it within a
    // few steps.
    const Vec3 at = (contact.star == Pair::a ? starA : starB).position();
    const Object& stone = (contact.isFalling ? meteors::largeMeteor() : meteors::asteroid()).copy(at);
    run(4);
    EXPECT_EQ(Pair::isHit[contact.star], contact.hits);
    EXPECT_EQ(!isWhole(stone), contact.breaks);
    // The tolerance still tells -15, -8 and 0 apart.
    EXPECT_NEAR(Pair::playerReviveHitSpeed, contact.knockBack, 1.5);
}

// Star B breaks stones in the revival only from the higher place, just above the breaking point;
// at the lower one they strike it.
constexpr float low = 12000, high = world::breakingPoint + 1;
// The two kinds differ in the DEATH stage: a meteor passes through star A, whereas an asteroid
// breaks on it and knocks it back by 8.
constexpr Contact contacts[] = {
    {"MeteorStrikesA", true, Pair::a, PRE, low, true, false},
    {"MeteorBreaksOnBurningA", true, Pair::a, REVIVE, low, false, true, -15},
    {"MeteorPassesBurntOutA", true, Pair::a, DEATH, low, false, false},
    {"MeteorStillStrikesBInTheRevival", true, Pair::b, REVIVE, low, true, false},
    {"MeteorBreaksOnHighB", true, Pair::b, REVIVE, high, false, true},
    {"AsteroidStrikesA", false, Pair::a, PRE, low, true, false},
    {"AsteroidBreaksOnBurntOutA", false, Pair::a, DEATH, low, false, true, -8},
    {"AsteroidStillStrikesBInTheRevival", false, Pair::b, REVIVE, low, true, false},
    {"AsteroidBreaksOnHighB", false, Pair::b, REVIVE, high, false, true},
};
INSTANTIATE_TEST_SUITE_P(, StoneContact, testing::ValuesIn(contacts), [](const auto& info) { return info.param.name; });

TEST_F(Meteors, ASceneMeteorFallsAgainUntilItIsBroken) {
    meteors::addSceneMeteor(root(), {200, 0, 12050}, 1);
    // A Ref turns false once its object is destroyed, which the end of the test waits for.
    const Ref meteor = getObject("Meteor");
    ASSERT_TRUE(runUntil([&] { return meteor->z() < 11920; }));
    // It started at 12050, so being above 12060 after falling below 11920 shows that it was put
    // back at the top.
    ASSERT_TRUE(runUntil([&] { return meteor->z() > 12060; }, 5));
    EXPECT_LT(std::abs(meteor->x() - camera.x()), camera.y() + 41);

    Pair::Lv6Stage = REVIVE;
    // Star A burns in the revival, so this contact breaks the meteor, and it must then be
    // destroyed instead of falling again.
    meteor->setPosition(starA.position());
    EXPECT_TRUE(runUntil([&] { return !meteor; }, 20));
}

TEST_F(Meteors, ABrokenSalvoMeteorComesBackWhole) {
    const Template prefab = meteors::largeMeteor();
    PoolManager& pools = PoolManager::instance();
    Pair::Lv6Stage = REVIVE;
    // The pool deactivates its copies and does not destroy them, so this reference stays valid
    // through the break and the reuse.
    Object& meteor = *pools.ReuseObject(prefab, starA.position());
    meteor.get<MeteorMovement>().launch(0, 50);
    ASSERT_TRUE(runUntil([&] { return !meteor.isActive(); }, 10));
    // Still broken while it waits, so the repair has to come from the reuse.
    ASSERT_FALSE(isWhole(meteor));

    while (!meteor.isActive()) pools.ReuseObject(prefab, {500, 0, 12000});
    // The loop asks for copies until this very one comes round. No step runs in between, so these
    // checks see it just as the pool hands it out.
    EXPECT_TRUE(isWhole(meteor));
    EXPECT_TRUE(meteor.child("ParticleTrail").get<ParticleSystem>().emitting);
    EXPECT_EQ(meteor.child("SpriteContainer").getInChildren<SpriteRenderer>().color.a, 1);
}

TEST_F(Meteors, AStrikeGoesOnWhenItsCrumblesHaveNoCopyToSpare) {
    const Template crumbles = meteors::farMeteor();
    // A pool of 0 copies has nothing to hand out when the meteor asks for its crumbles.
    PoolManager::instance().CreatePool(crumbles, 0);
    Pair::Lv6Stage = PRE;
    auto& meteor = meteors::largeMeteor().copy(starA.position()).get<MeteorMovement>();
    meteor.crumbleTr = crumbles;
    run(4);
    EXPECT_TRUE(Pair::isHit[Pair::a]);
    EXPECT_EQ(findAll<MeteorMovement>().size(), 1u) << "no crumble came of it";
}

TEST_F(Meteors, ABuildingsCrumbleIsDestroyedOnceItHasFallenOut) {
    add<BuildingCrumbles>({60, 0, 12000}).crumbleTr = meteors::farMeteor();
    run(3);
    const Ref crumble = getObject("FarMeteor(Clone)");
    EXPECT_TRUE(runUntil([&] { return !crumble; }, 40));
}

TEST_F(Meteors, ADriftingCrumbleFadesOutAndGoesAfterItsLifetime) {
    // Kept 30 to the side of star A, so that no contact ends it early.
    const Ref crumble = meteors::driftingCrumble().copy(starA.position() + xAxis * 30);
    const Ref look = crumble->child("SpriteContainer").getInChildren<SpriteRenderer>();
    const float from = crumble->z();
    runFor(2);
    // Alpha falls by 0.3 a second, leaving 0.4 after 2 s. The whole life is 4.23 to 4.43 s, so the
    // crumble must exist at 4.1 s and be gone at 4.5 s.
    EXPECT_NEAR(look->color.a, 1 - 0.3 * 2, 0.05);
    EXPECT_GT(std::abs(crumble->z() - from), 1);
    runFor(2.1f);  // it lasts 1 / 0.3 s and 0.9 to 1.1 s more
    ASSERT_TRUE(crumble);
    EXPECT_EQ(look->color.a, 0);
    runFor(0.4f);
    EXPECT_FALSE(crumble);
}

TEST_F(Meteors, AGeneratorWithUnequalArraysUsesWhatAllThreeHave) {
    auto& generator = place("Band", {0, 0, 12000}).setLocalScale(100).add<MeteorGenerator>();
    generator.meteorPrefab = {meteors::smallMeteor(), meteors::largeMeteor()};
    // The lengths are 2, 2 and 1, so only index 0 counts. There the least and the most are both 3,
    // and the one salvo that fits into 1.5 s brings exactly three meteors.
    generator.meteorCountMin = {3, 1};
    generator.meteorCountMax = {3};
    generator.durationMin = generator.durationMax = 1;
    runFor(1.5f);
    EXPECT_EQ(logged("Meteor Generator's public arrays must be equally long!"), 1);
    EXPECT_EQ(findAll<MeteorMovement>().size(), 3);
}

TEST_F(Meteors, TwoPlayersGetSalvosTwiceAsOftenAfterTheFirst) {
    TitleChoice::twoPlayerMode = true;
    auto& generator = place("Band", {0, 0, 12000}).setLocalScale(100).add<MeteorGenerator>();
    generator.meteorPrefab = {meteors::smallMeteor()};
    generator.meteorCountMin = generator.meteorCountMax = {1};
    generator.durationMin = generator.durationMax = 2;
    // The first salvo comes after the full 2 s and the next ones 1 s apart, at 2, 3 and 4 s. The
    // counts are taken at 0, 2.5, 3.5 and 4.5 s, halfway between salvos, so small shifts in timing
    // do no harm.
    for (const std::size_t salvos : {0, 1, 2, 3}) {
        EXPECT_EQ(findAll<MeteorMovement>().size(), salvos);
        runFor(salvos == 0 ? 2.5f : 1);
    }
}

TEST_F(Meteors, StarAGrowsHoweverWellItShieldsStarB) {
    add<AimedMeteors>({0, 0, 12500}).meteorPrefab = meteors::largeMeteor();
    Pair::Lv6Stage = REVIVE;
    keepTogether();
    EXPECT_TRUE(runUntil([&] { return starA.localScale().x > 4; }, 35));
}

TEST_F(Meteors, AFieldHoldsTheSameAsteroidsOnlyWhileInView) {
    // The area of 20 by 10 times an intensity of 0.125 gives the 25 asteroids expected below,
    // within the pool of 30.
    auto& field = place("Field", {0, 0, 12300}).setLocalScale({20, 10, 1}).add<AsteroidsGenerator>();
    field.prefabTr = meteors::asteroid();
    field.isWorldWide = false;
    field.INTENSITY = 0.125f;
    field.POOL_SIZE = 30;
    // The pair is 300 below the field, which is out of view and so holds nothing yet.
    run(5);
    EXPECT_TRUE(findAll<StaticMeteor>().empty());

    holdAt(12270);
    const auto asteroids = findAll<StaticMeteor>();
    ASSERT_EQ(asteroids.size(), 25);
    // Copied now, since the asteroid is broken and taken away before the field is filled again.
    const Vec3 place = asteroids[0]->object().position();
    asteroids[0]->BreakMeteor();
    holdAt(12000);
    EXPECT_TRUE(findAll<StaticMeteor>().empty());

    holdAt(12270);
    runFor(6);
    // The order of the asteroids may differ after the return, so the test looks for a whole one at
    // the old place.
    EXPECT_TRUE(std::ranges::any_of(findAll<StaticMeteor>(), [&](Ref<StaticMeteor> asteroid) {
        return distance(asteroid->object().position(), place) < 0.01f && isWhole(asteroid->object());
    }));
}

TEST_F(Meteors, ASlowingNebulaHoldsWhileAnyStarIsInsideButNotInTheRevival) {
    addNebula<SlowNebula>(starA.position());
    auto& other = addNebula<SlowNebula>(starB.position());
    runFor(1);
    // Takes this nebula off star B while the other stays on star A, so the slowing must last
    // although one star has left.
    other.object().setX(100);
    runFor(1);
    EXPECT_FLOAT_EQ(SlowModManager::upSpMod, 0.3f);
    Pair::Lv6Stage = REVIVE;
    runFor(1);
    EXPECT_EQ(SlowModManager::upSpMod, 1);
}

TEST_F(Meteors, ABoostingNebulaHealsOnlyUntilTheRevival) {
    // The nebula lies on star A but star B is the one hit, so the healing has to reach the
    // partner. The boost of 2 holds in both stages.
    addNebula<NebulaBoost>(starA.position());
    for (const auto stage : {PRE, REVIVE}) {
        Pair::Lv6Stage = stage;
        Pair::HitStart(Pair::b);
        runFor(1);
        EXPECT_EQ(Pair::isHit[Pair::b], stage == REVIVE);
        EXPECT_EQ(SlowModManager::upSpMod, 2);
    }
}

TEST_F(Meteors, AStrikingNebulaStrikesOnceAndClears) {
    meteors::addNebulae(root());
    run();
    const auto nebula = findAny<NebulaHitAndClear>();
    nebula->object().setPosition(starB.position() - xAxis * 10);
    run(4);
    EXPECT_TRUE(Pair::isHit[Pair::b]);
    // Gives the nebula time to clear after its strike; touching star A then must do nothing.
    runFor(4);
    nebula->object().setPosition(starA.position());
    run(4);
    EXPECT_FALSE(Pair::isHit[Pair::a]);
    EXPECT_TRUE(runUntil([&] { return !nebula; }, 70));
}

TEST_F(Meteors, ARuinDriftsWithTheFirstStarToComeNear) {
    runFor(2);
    Object& ruin = place("Ruin", {-5, 0, 12000}).setLocalScale({0.3, 1, 0.4});
    // Without friction the ruin keeps a constant speed, a quarter of star B's: a push of 20 would
    // carry it 10 in 2 s. At x -5 it is nearer to star B than to star A.
    ruin.add<RuinsWavering>().friction = 0;
    run();
    const float push = Pair::upSpeed[Pair::b];
    // With no push, a ruin that never moved would pass the check below.
    ASSERT_GT(push, 5);
    runFor(2);
    EXPECT_NEAR(ruin.z() - 12000, 2 * push / 4, 0.2);
}

TEST_F(Meteors, TheFallDarkensAndTheRevivalBlazes) {
    meteors::addSetPieces(root());
    const Ref mask = getObject("DeathBlackMask").get<SpriteRenderer>();
    const Object& glow = getObject("EndingCoreGlow");
    run(2);
    const float restingScale = glow.localScale().x;
    // Set by hand; the change to REVIVE must then come from the set pieces and the running game.
    Pair::Lv6Stage = FALL;
    ASSERT_TRUE(runUntil([] { return Pair::Lv6Stage == REVIVE; }));
    // Taken at the moment the revival begins, when the mask is still dark; it is destroyed within
    // the next seconds.
    EXPECT_NEAR(mask->color.a, 0.6, 0.01);
    EXPECT_TRUE(runUntil([&] { return glow.localScale().x >= 15 * restingScale; }, 3));
    EXPECT_TRUE(runUntil([&] { return !mask; }, 6));
    EXPECT_GT(getObject("EndSphereSpark").get<ParticleSystem>().particleCount(), 0);
}

TEST_F(Meteors, AHundredFlowsCrossToStarBAndAreThenDestroyed) {
    meteors::addSetPieces(root());
    runFor(2);
    const auto flows = findAll<EndingEnergyFlow>();
    // Stops the test here if the count is wrong, so flows[0] below exists.
    ASSERT_EQ(flows.size(), 100);

    Pair::Lv6Stage = DEATH;
    Vec3 lastSeen;
    EXPECT_TRUE(runUntil(
        [&] {
            // The flow is gone when the wait ends, so its last position has to be noted while it
            // lives.
            if (flows[0]) lastSeen = flows[0]->object().position();
            return findAll<EndingEnergyFlow>().empty();
        },
        30));
    EXPECT_LT(distance(lastSeen, starB.position()), 0.1);
}

using BurnOut = DrawingTest;

TEST_F(BurnOut, AWakingFlowDrawsNoStreakBackToWhereItWaited) {
    place("Char1", {70, 0, 0});
    place("Char2", {70, 0, 30});
    Object& flow = place("Flow", {-90, 0, 0});
    // The head is hidden and the particles are off, so anything drawn on the way must come from
    // the trail.
    flow.addChild("Head").add<SpriteRenderer>().setEnabled(false);
    flow.add<ParticleSystem>().emitting = false;
    auto& trail = flow.add<TrailRenderer>();
    trail.width = {{0, 6}};
    trail.color = {{0, white}};
    flow.add<EndingEnergyFlow>();
    run(30);
    Pair::Lv6Stage = DEATH;
    run();
    draw();
    // The flow waited at -90 and its goals are at 70, so a streak back would cross both -10, the
    // midpoint, and -80, close to where it waited.
    EXPECT_TRUE(shows(-10, 0, black));
    EXPECT_TRUE(shows(-80, 0, black));
}

}  // namespace
}  // namespace lirrow
