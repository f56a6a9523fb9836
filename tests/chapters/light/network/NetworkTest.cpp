/*
 * Sets up light nodes and mist gates by hand, moves the pair or the camera, and checks how state
 * passes between them. A node goes from NONE to DARK when it is woken, to TO_FULL when a star
 * lights it, and then to FULL, from where it wakes others. Gates share the single flag `isInMyst`,
 * so several tests check that one gate's change does not undo another's. `settle` has to come
 * before a check that depends on a node having been seen on screen.
 */
#include "../PosedPairTest.h"
#include "chapters/light/network/Lines.h"
#include "chapters/light/network/MistGates.h"
#include "core/audio/NewMusicManager.h"
#include "core/flow/SlowModManager.h"
#include "core/pair/IntentionTarget.h"

namespace lirrow {
namespace {

class Network : public PosedPairTest {
protected:
    // The state is written after the node is built and before any frame runs, so a test can begin
    // at any point of a node's life.
    LightStar& node(float x, float z, NodeState state = NodeState::NONE, float scale = 1) {
        auto& light = addLightNode(root(), {x, 0, z}, scale);
        light.myState = state;
        return light;
    }

    /// Long enough for every node to have looked whether it is on screen.
    void settle() { run(23); }

    // The "Bottom" child gets no offset, so the mist begins at the given z, and star B is the one
    // whose height counts.
    template <class Gate>
    Gate& mistFrom(float z) {
        auto& gate = add<Gate>({0, 0, z});
        gate.object().addChild("Bottom");
        gate.bTr = b;
        return gate;
    }
};

TEST_F(Network, ALitNodeWakesTheNodesAboveItWithinTheirJointReach) {
    auto& lit = node(0, 0, NodeState::TO_FULL);
    // The distances fit a reach of 40 per unit of scale. 79 is within 40 + 40 and 119 within 40 +
    // 80, but (60, 60) is about 84.9 away and so out of reach. The node below and the gate are
    // near enough, and stay asleep for other reasons.
    auto &near = node(0, 79), &far = node(60, 60), &large = node(0, 119, NodeState::NONE, 2), &below = node(0, -20);
    auto& gate = node(10, 10);
    gate.isBottom = true;
    runFor(0.95f);
    EXPECT_EQ(near.myState, NodeState::NONE);

    runFor(1.1f);
    EXPECT_EQ(lit.myState, NodeState::FULL);
    for (const LightStar* woken : {&near, &large}) EXPECT_EQ(woken->myState, NodeState::DARK);
    for (const LightStar* asleep : {&far, &below, &gate}) EXPECT_EQ(asleep->myState, NodeState::NONE);
    // Waking a node also makes it a target for the companion.
    EXPECT_TRUE(near.object().get<IntentionTarget>().enabled());
    EXPECT_FALSE(far.object().get<IntentionTarget>().enabled());
}

TEST_F(Network, WithTwoPlayersOnlyStarBLightsANode) {
    CharacterManager::twoPlayerMod = true;
    auto& light = node(0, 0, NodeState::DARK);
    a.setPosition({9, 0, 0});
    settle();
    EXPECT_EQ(light.myState, NodeState::DARK);

    // Neither star moves. With the flag gone, star A, 9 away, lights the same node within two
    // frames.
    CharacterManager::twoPlayerMod = false;
    run(2);
    EXPECT_EQ(light.myState, NodeState::TO_FULL);
    EXPECT_EQ(findAll<EnergyParticle>().size(), 15u);
    EXPECT_FALSE(light.object().get<IntentionTarget>().enabled());
}

TEST_F(Network, ANodeLeftFarBelowWakesOnceItIsSeenButAGateNeverDoes) {
    auto &light = node(0, 0), &gate = node(100, 0);
    gate.isBottom = true;
    // Star B is 251 above both nodes, and the camera at 2000 keeps them out of view. Bringing the
    // camera back is the only change before the node wakes.
    b.setZ(251);
    camera.setZ(2000);
    settle();
    EXPECT_EQ(light.myState, NodeState::NONE);

    camera.setZ(0);
    settle();
    EXPECT_EQ(light.myState, NodeState::DARK);
    EXPECT_EQ(gate.myState, NodeState::NONE);
}

TEST_F(Network, AWaitingNodeSheltersOnlyFromBelowAndALitOneAlsoHastensThePair) {
    auto& light = node(0, 0, NodeState::DARK);
    // Lets the node learn that it is on screen, so that the cases below differ only in state and
    // height.
    settle();
    const struct {
        NodeState state;
        float z;
        bool shelters, hastens;
    } cases[] = {{NodeState::DARK, -39, true, false},
                 {NodeState::DARK, -41, false, false},
                 {NodeState::DARK, 20, false, false},
                 {NodeState::FULL, 39, true, false},
                 {NodeState::FULL, -41, false, true}};
    for (const auto& [state, z, shelters, hastens] : cases) {
        light.myState = state;
        putPair({0, 0, z});
        // Set back for each case, so that a 2 comes from this case and not from an earlier one.
        SlowModManager::upSpModSet = 1;
        EXPECT_EQ(isSheltered(), shelters) << z;
        EXPECT_EQ(SlowModManager::upSpModSet, hastens ? 2 : 1) << z;
    }
}

TEST_F(Network, AGateReleasesOnlyItsOwnClaimOnTheMist) {
    mistFrom<BlackGating>(0);
    auto& upper = mistFrom<BlackGating>(100);
    // Above both gates, so both claim the mist. Unlocking the upper leaves the claim of the lower,
    // which ends once star B sinks below z = 0.
    b.setZ(150);
    run();
    upper.isUnlocked = true;
    run();
    EXPECT_TRUE(CharacterManager::isInMyst);

    b.setZ(-1);
    run();
    EXPECT_FALSE(CharacterManager::isInMyst);
}

TEST_F(Network, TheLitTopOpensTheCheckpointAndBothKindsOfMistASecondLater) {
    auto& top = node(0, 0, NodeState::FULL);
    auto& checkPoint = addCheckPoint(root(), "CheckPoint_1", 150);
    top.object().add<ActivateCheckPoint1>().blackMystTr = mistFrom<BlackGating>(-50).object();
    // A Ref and not a reference, because the shroud destroys itself and the last line asks whether
    // it is gone.
    const Ref<blackMyst> shroud = mistFrom<blackMyst>(-50);
    shroud->topLight = top.object();
    auto& cloud = addSprite(shroud->object().addChild("BlackMask"), "Cloud", "common/white", {});
    putPair({});
    // The music changes at once, before the mist lifts. At 1.5 seconds the cloud is half faded, so
    // the fade begins at about one second and takes about another.
    runFor(0.9f);
    EXPECT_EQ(NewMusicManager::myMusicStage, NewMusicManager::MusicStage::Lv2ToLv3);
    EXPECT_TRUE(CharacterManager::isInMyst);
    EXPECT_FALSE(checkPoint.isActivated);

    runFor(0.6f);
    EXPECT_FALSE(CharacterManager::isInMyst);
    EXPECT_TRUE(checkPoint.isActivated);
    EXPECT_NEAR(cloud.material.color.a, 0.5, 0.05);
    runFor(0.6f);
    EXPECT_FALSE(shroud);
}

TEST_F(Network, AWokenGateStandsOneLineOnTheWater) {
    auto& gate = node(30, 100);
    gate.object().add<GateLineToEarth>().linePrefab = {"Line", [](Object& line) { line.setTag("Line"); }};
    run(2);
    EXPECT_FALSE(findTagged("Line"));

    gate.myState = NodeState::DARK;
    // Three frames and still one line: it is made once and not on every frame.
    run(3);
    ASSERT_EQ(findAllTagged("Line").size(), 1u);
    EXPECT_EQ(findTagged("Line")->z(), 0);
    // Only z is stretched, from the water at z = 0; a gate at height 100 gives 196.
    EXPECT_EQ(findTagged("Line")->localScale(), Vec3(1, 1, 196));
}

}  // namespace
}  // namespace lirrow
