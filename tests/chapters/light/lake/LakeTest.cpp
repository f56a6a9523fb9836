/*
 * Builds small scenes at the lake (tree lights, masks, a marker, waves, a star field, an island),
 * puts star A or B at chosen places, lets game time run and checks which state or brightness
 * results. The scripts under test read shared statics such as `reachGround` and `gameStage`, so a
 * test changes one of these between two runs to show that it alone opens the next step. Durations
 * are chosen just before and just after a change, and are added up from the start of the test.
 */
#include "../PosedPairTest.h"
#include "chapters/light/lake/StarFields.h"
#include "chapters/light/lake/TreeScenery.h"
#include "chapters/light/lake/Waves.h"

namespace lirrow {
namespace {

using TreeState = TreeLamp::MY_STATE;

class Lake : public PosedPairTest {
protected:
    // Gives the part its named glow children first and the script last, with no frame between, so
    // the light has its parent before it first runs. Left out, `below` stays empty and the light
    // is the root of its chain.
    template <class Kind>
    Kind& treeLight(float z, Ref<TreeLamp> below = {}) {
        Object& part = addGlow(place("Tree"), "Part", 1, white, {0, 0, z}).object();
        addGlow(addGlow(part, "TreeActiveStar", 1, white).object(), "Light_Front", 1, white);
        addGlow(part, "treeBrightMask", 1, white);
        auto& light = part.add<Kind>();
        light.parentStarScript = below;
        return light;
    }
};

TEST_F(Lake, BranchesWaitForTheLandingAndTreeTopsForTheMeeting) {
    auto& branch = treeLight<TreeBranch>(0);
    auto& top = treeLight<TreeActiveStar>(10);
    // Star B stays put from here on, so the two flags below are all that changes: the landing
    // wakes the branch, and the meeting the top.
    b.setPosition({});
    run(2);
    EXPECT_EQ(branch.myState, TreeState::DARK);

    CharacterManager::reachGround = true;
    run();
    EXPECT_EQ(branch.myState, TreeState::TRANSMITTINT_ENERGY);
    EXPECT_EQ(top.myState, TreeState::DARK);

    CharacterManager::gameStage = STAGE::ATTEMPT;
    run();
    EXPECT_EQ(top.myState, TreeState::TRANSMITTINT_ENERGY);
}

TEST_F(Lake, LightClimbsFromTheRootToTheBranchThatWasReachedAndWakesItsGate) {
    CharacterManager::reachGround = true;
    auto& trunk = treeLight<TreeBranch>(0);
    auto& branch = treeLight<TreeBranch>(150, trunk);
    auto& gate = addLightNode(root(), {0, 0, 900});
    gate.object().add<AudioSource>("sounds/gate_wake");
    branch.TargetGate = gate.object();
    auto& blossom = branch.object().addChild().add<ParticleSystem>();
    blossom.object().add<TreeBranchParticleEmit>();
    // Star A is 19 below the branch but 131 above the trunk. It is the branch that is reached, yet
    // the trunk has to light first.
    a.setPosition({0, 0, 131});
    runFor(1.9f);
    EXPECT_FALSE(isSheltered());

    runFor(1.5f);  // the trunk fills in 1.6 seconds
    EXPECT_EQ(CameraManager::zoomRatio, 3);
    EXPECT_EQ(trunk.myState, TreeState::LIGHTING_UP);
    EXPECT_EQ(branch.myState, TreeState::WAIT_TO_LIGHT);
    EXPECT_TRUE(isSheltered());
    EXPECT_FALSE(blossom.emitting);

    // 5.7 seconds in all. The finished branch wakes its gate, starts its blossom and records its
    // own height, 150, as the lowest.
    runFor(2.3f);
    EXPECT_EQ(branch.myState, TreeState::FINIHSED);
    EXPECT_EQ(gate.myState, NodeState::DARK);
    EXPECT_EQ(TreeBranch::lowestPos, 150);
    EXPECT_TRUE(blossom.emitting);

    a.setPosition({});  // a light that its child woke gives no shelter
    EXPECT_FALSE(isSheltered());
}

TEST_F(Lake, ATreeTopFillsWhollyOnceItsParentHasFinished) {
    CharacterManager::gameStage = STAGE::I;
    auto& lower = treeLight<TreeActiveStar>(0);
    auto& top = treeLight<TreeActiveStar>(100, lower);
    a.setPosition({0, 0, 100});
    // Star A is at the top, yet the lower light is the one that fills; at 2.8 seconds the top
    // still waits, and by 5.2 it has finished.
    runFor(2.8f);
    EXPECT_EQ(lower.mask.pivot, 1);
    EXPECT_EQ(top.myState, TreeState::WAIT_TO_LIGHT);

    runFor(2.4f);
    EXPECT_EQ(top.myState, TreeState::FINIHSED);
    // Reads the material on the child that `treeLight` made, so the fill is checked where it is
    // drawn and not just in the script.
    const Material& mask = top.object().child("treeBrightMask").get<Renderer>().material;
    EXPECT_EQ(mask.alphaPivot, 1);
    EXPECT_EQ(mask.tintColor.a, 1);
}

TEST_F(Lake, AnEmergingMaskWaitsForTheOneBeforeIt) {
    auto& first = addGlow(root(), "First", 1, white).object().add<EmergeCMask>();
    auto& second = addGlow(root(), "Second", 1, white).object().add<EmergeCMask>();
    second.prevStar = first.object();
    // Both are told to begin together, so the lag of the second, half open when the first is
    // whole, comes from `prevStar` alone.
    first.beginlightup = second.beginlightup = true;
    runFor(2.88f);
    EXPECT_EQ(first.mask.pivot, 1);
    EXPECT_NEAR(second.object().get<Renderer>().material.alphaPivot, 0.5, 0.03);
}

TEST_F(Lake, AMarkerSendsTheCompanionOnce) {
    auto& marker = add<IntentionWorldtoScreen>({30, -8, 40});
    run(2);
    EXPECT_EQ(CharacterManager::AIState, CharacterManager::AISTATE::REACT);
    // Star B is 19 below the marker. The target takes the marker's x and z but has y = 0, not -8,
    // and the marker then switches itself off.
    b.setPosition({30, 0, 21});
    run();
    EXPECT_LT(distance(CharacterManager::intendedTargetPos, {30, 0, 40}), 0.01f);
    EXPECT_FALSE(marker.enabled());
}

TEST_F(Lake, RipplesLieOnTheWaterAndStopForGoodAfterChapterII) {
    auto& lake = add<WaveOnLake>();
    lake.wavePrefab = {"Single", [](Object& wave) { wave.add<SingleWave>(); }};
    lake.waveTriplePrefab = {"Triple", [](Object& wave) { wave.add<WaveObject>(); }};
    runFor(10);
    CharacterManager::gameStage = STAGE::III;
    runFor(0.4f);
    // An assertion, because the loop below would check nothing if there were no waves.
    ASSERT_EQ(findAll<SingleWave>().size(), 24u);
    for (const auto wave : findAll<SingleWave>()) {
        const Vec3 at = wave->object().position();
        // Waves with a positive y lie deeper the larger it is: y = 4 gives z = -3. All others lie
        // at -1.
        EXPECT_EQ(at.z, at.y > 0 ? -0.5f * at.y - 1 : -1);
        wave->DisableSelf();
    }

    CharacterManager::gameStage = STAGE::I;
    runFor(1);
    EXPECT_TRUE(findAll<SingleWave>().empty());
}

TEST_F(Lake, AFieldsStarsAreOutWhileEitherStarIsInsideAndGoBackOnceFaded) {
    auto& field = add<TreeCloudStarGenerator>();
    field.object().setLocalScale({4, 5, 1}).add<SphereCollider>(1.f);
    field.isFront = true;
    field.WIDTH = field.HEIGHT = 1;
    field.starPrefab = {"Star", [](Object& star) {
                            addGlow(star, "Sprite", 1, white);
                            star.add<LightWhenClose>();
                        }};
    putPair({});
    runFor(1.2f);
    // Star B is still inside, so the six stars stay and reach full brightness.
    a.setPosition(away);
    runFor(1.2f);
    ASSERT_EQ(findAll<LightWhenClose>().size(), 6u);
    EXPECT_NEAR(findAny<LightWhenClose>()->object().getInChildren<SpriteRenderer>().color.a, 1, 0.02);

    b.setPosition(away);
    // Both stars have left. At 0.9 seconds the six still exist, and at 1.2 they have been removed.
    runFor(0.9f);
    EXPECT_EQ(findAll<LightWhenClose>().size(), 6u);
    runFor(0.3f);
    EXPECT_TRUE(findAll<LightWhenClose>().empty());
}

TEST_F(Lake, AnIslandIgnoresStarBUntilTheStarsHaveMet) {
    Object& island = addGlow(root(), "Island", 1, white).object();
    const auto& flowers = addGlow(island, "Flowers", 1, white);
    island.add<LightUpIsland>();
    b.setPosition({11, 0, 0});
    runFor(1);
    EXPECT_EQ(flowers.color.a, 0);
    EXPECT_EQ(island.get<SpriteRenderer>().color.a, 0.6f);

    CharacterManager::gameStage = STAGE::ATTEMPT;
    run();
    // One frame near the island was enough: the flowers go on brightening after star B has left.
    b.setPosition(away);
    runFor(2);
    EXPECT_NEAR(flowers.color.a, 1, 0.02);
}

}  // namespace
}  // namespace lirrow
