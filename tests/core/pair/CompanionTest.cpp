/*
 * Checks how star B behaves when no second player steers it: how it answers star A, seeks lights,
 * hops, and flies to an intended target. Most tests place both stars, run one frame and turn star
 * B's change of speed into an acceleration. Others follow AIState, which leaves REACT for an
 * intention and comes back to it through TOREACT. The last test shows that a second player's keys
 * replace all of this.
 */
#include "core/Utility.h"
#include "core/pair/IntentionTarget.h"
#include "core/pool/PoolManager.h"
#include "core/pool/SinWaveLadderGenerator.h"
#include "core/shared_state/Lights.h"
#include "core/shared_state/SnowWind.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;
using AISTATE = Pair::AISTATE;
constexpr int a = Pair::a, b = Pair::b;

class Companion : public PairTest {
protected:
    /// Star B's sideways acceleration in one frame, from rest at `at`, with star A beside it at that speed.
    float reaction(STAGE stage, Vec3 at, float offset, float aSpeed = 0) {
        startAt(stage, at);
        starA.setX(at.x + offset);
        Pair::xSpeed[a] = aSpeed;
        run();
        // Star B starts from rest, so its speed after one frame is acceleration / fps, and
        // multiplying by fps gives the acceleration back. A positive result points right.
        return Pair::xSpeed[b] * fps;
    }
};

TEST_F(Companion, AnswersStarAByTheLawsOfItsStage) {
    struct Case {
        const char* law;
        STAGE stage;
        Vec3 at;
        float offset, aSpeed, expected;
    };
    // Repulsion is -120 / distance squared, so at 4 it is -120 / 16 = -7.5, and at no distance the
    // cap of 20 takes over. In the dance cases the first term is the same for either sign of star
    // A's speed, while the second takes that sign; each is capped at 10.
    const Case cases[] = {
        {"lures to the tree", STAGE::PRE, {100, 0, 5}, 30, 0, -20},
        {"fetches star A", STAGE::PRE, {100, 0, 5}, 40, 0, 20},
        {"repulsion", STAGE::III, {0, 0, 2500}, 4, 0, -7.5f},
        {"repulsion at no distance", STAGE::III, {0, 0, 2500}, 0, 0, -20},
        {"dance and wind", STAGE::II, {0, 0, 900}, 2, 4, 4 + 3},
        {"the dance's echo", STAGE::II, {0, 0, 900}, 2, -4, 4 - 3},
        {"both at their caps", STAGE::II, {0, 0, 900}, 1, 30, 10 + 10},
        {"not going far", STAGE::II, {0, 0, 900}, -75, 0, -20},
        {"a wall", STAGE::II, {380, 0, 900}, 5, 0, -7},
        {"no repulsion in the storm", STAGE::V, {0, 0, 9000}, 4, 0, 0},
    };
    for (const auto& [law, stage, at, offset, aSpeed, expected] : cases) {
        EXPECT_NEAR(reaction(stage, at, offset, aSpeed), expected, 1e-3) << law;
    }
    SnowWind::blowState = SnowWind::BLOW_STATE::PRE;
    // Star A is on the left this time, so -5 draws star B toward it, where the storm case above
    // gave nothing.
    EXPECT_NEAR(reaction(STAGE::V, {0, 0, 9000}, -4), -5, 1e-3);
}

TEST_F(Companion, FeelsAPressOneFrameLate) {
    startAt(STAGE::II, {0, 0, 900});
    starA.setX(25);
    hold(Key::Right);
    run();
    // Star B works with what star A did in the frame before, so the first frame after the press
    // must leave it at rest.
    EXPECT_EQ(Pair::xSpeed[b], 0);
    run();
    EXPECT_GT(Pair::xSpeed[b], 0);
}

TEST_F(Companion, ClingsForTwentySecondsAfterAMeteorAndStaysFiniteAtNoDistance) {
    startAt(STAGE::VI, {0, 0, 12000});
    Pair::HitStart(b);
    run();
    // With no distance there is no direction to divide out, yet the answer has to be a finite
    // number, here the full 20.
    EXPECT_NEAR(reaction(STAGE::VI, {0, 0, 12000}, 0), 20, 1e-3);
    pin({5, 0, 12000}, {0, 0, 12000});
    runFor(19.8f);
    // Each call restarts the stage, but the seconds since the hit run on: just short of twenty the
    // pull is still there, and 0.3 seconds later it is gone.
    EXPECT_NEAR(reaction(STAGE::VI, {0, 0, 12000}, 5), 12, 1e-2);
    runFor(0.3f);
    EXPECT_EQ(reaction(STAGE::VI, {0, 0, 12000}, 5), 0);
}

TEST_F(Companion, SeeksTheNextWakingLightOrTheLastOneWhenFaint) {
    const auto addNode = [&](Vec3 at, LightNode::STATE state) {
        place("Node", at).setTag("DarkAreaLight").add<LightNode>().myState = state;
    };
    addNode({-31, 0, 901}, LightNode::STATE::NONE);
    addNode({36, 0, 950}, LightNode::STATE::DARK);
    addNode({-90, 0, 850}, LightNode::STATE::FULL);
    // The pull is to the right, toward the dark light at x 36, although the light in state NONE on
    // the left is nearer.
    EXPECT_NEAR(reaction(STAGE::II, {0, 0, 900}, 5), 18, 1e-3);

    Pair::isInMyst = true;
    pin({5, 0, 900}, {0, 0, 900});
    // The stars are pinned because more than three seconds in the mist must pass without moving
    // them. Star B then turns back to the full light behind it.
    runFor(3.1f);
    EXPECT_NEAR(reaction(STAGE::II, {0, 0, 900}, 5), -20, 1e-3);
}

TEST_F(Companion, SeeksTheSpeedingLightAheadOrElseTheFirst) {
    auto& line = place("Line", {0, 0, 4050}).setLocalScale({80, 1, 100}).add<SpeedingLightGenerator>();
    line.prefab = {"Light", [](Object& light) { light.add<PoolObject>(); }};
    line.T = 200;
    line.zDelta = 100;
    line.phi = 90;
    run();
    const float repulsion = -120.f / (20 * 20);
    // Neighbouring lights lie on opposite sides of the line. From 4010 the next one ahead is on
    // the left; from 4200 none is ahead, so star B turns to the first, on the right. Repulsion
    // adds -120 / 400 = -0.3 to both.
    EXPECT_NEAR(reaction(STAGE::IV, {0, 0, 4010}, 20), repulsion - 25, 0.05);
    EXPECT_NEAR(reaction(STAGE::IV, {0, 0, 4200}, 20), repulsion + 25, 0.05);
}

TEST_F(Companion, LeapsOnEveryThirdOrFourthHopWhileItWaits) {
    pin({-200, 0, 50}, {15, 0, -1});
    std::string hops;
    for (int hop = 0; hop < 40; ++hop) {
        run();
        // Pinned just below the ground, star B hops anew in each frame, so one character stands
        // for one hop.
        hops += Pair::upSpeed[b] == 10 ? 'H' : '.';
    }
    EXPECT_TRUE(hops.starts_with("...H")) << hops;
    // Two dots between leaps mean every third hop and three mean every fourth. Both must turn up,
    // and no shorter or longer gap may.
    for (const char* seen : {"H..H", "H...H"}) EXPECT_NE(hops.find(seen), std::string::npos) << hops;
    for (const char* never : {"HH", "H.H", "...."}) EXPECT_EQ(hops.find(never), std::string::npos) << hops;
}

TEST_F(Companion, SlipsPastStarAWhenCorneredButNotTwiceRunning) {
    startAt(STAGE::I, {-100, 0, 100});
    pin({-95, 0, 100}, {-100, 0, 100});
    runFor(5.1f);
    letGo();
    reaction(STAGE::I, {-100, 0, 100}, 0.25f, -8);
    EXPECT_EQ(Pair::AIState, AISTATE::TOINTENT);
    // The target is 15 to the right of star B and 10 up, which is beyond star A, who presses in
    // from that side.
    EXPECT_EQ(Pair::intendedTargetPos, Vec3(-85, 0, 110));
    runFor(2);
    reaction(STAGE::I, {-100, 0, 100}, 0.25f, -8);
    // Two seconds later the same squeeze is not enough for another escape.
    EXPECT_EQ(Pair::AIState, AISTATE::REACT);
}

TEST_F(Companion, FollowsAMovingTargetAndThenBrakes) {
    startAt(STAGE::II, {0, 0, 900});
    Object& target = place("Target", {60, -30, 880});
    Pair::SetIntendedTarget(target, 100, 35, 1);
    runFor(1);
    // The target is an object and not a fixed point, so star B has to turn round after it and
    // still arrive.
    target.setX(-60);
    ASSERT_TRUE(runUntil([] { return Pair::AIState == AISTATE::TOREACT; }, 10));
    // The target is 30 lower in y, which the flat distance leaves out.
    EXPECT_LT(Utility::Distance2D(starB, target), 2);
    EXPECT_TRUE(runUntil([] { return Pair::AIState == AISTATE::REACT; }, 1));
    EXPECT_LE(std::abs(Pair::xSpeed[b]), 20);
}

TEST_F(Companion, GivesUpAnIntentionWithNoTimeOrNoWayAfterTwoFrames) {
    // The first pair has somewhere to go but no time, the second has time but is already there.
    // Either would divide by zero, so the upward speed is checked as well as the state.
    for (const auto& [offset, time] : {std::pair{50.f, 0.f}, {0.f, 9.f}}) {
        startAt(STAGE::II, {0, 0, 900});
        Pair::SetIntendedTarget(starB.position() + xAxis * offset, time, 20, 1);
        run();
        EXPECT_EQ(Pair::AIState, AISTATE::INTENT);
        EXPECT_GT(Pair::upSpeed[b], 0);
        run();
        EXPECT_EQ(Pair::AIState, AISTATE::TOREACT);
    }
}

TEST_F(Companion, IsCalledOnceByMarkersWhoseConditionHolds) {
    startAt(STAGE::II, {0, 0, 900});
    pin({40, 0, 900}, {0, 0, 900});
    auto& passed = add<IntentionTarget>({0, 0, 890});
    auto& dive = add<IntentionTarget>({10, 0, 890});
    passed.myCondition = IntentionTarget::CONDITION::ONLY_GOING_UP;
    dive.myCondition = IntentionTarget::CONDITION::DIVE_ONLY_WHEN_CLOSE;
    run(2);
    EXPECT_EQ(Pair::AIState, AISTATE::REACT);
    // Only star A moves, from 40 to 4 away, so being close is a matter between the two stars and
    // not of the marker.
    pin({4, 0, 900}, {0, 0, 900});
    run();
    // The marker lies below star B and would need it to climb past, so it stays ready, while the
    // one that called is switched off.
    EXPECT_TRUE(passed.enabled());
    EXPECT_FALSE(dive.enabled());
    EXPECT_LT(distance(Pair::intendedTargetPos, {10, 0, 890}), 4.3f);
    EXPECT_EQ(Pair::AIspeedMin, 20);

    const Ref<Object> pyramid = add<ParamaidIntention>({70, 0, 1000}).object();
    pyramid->addChild("Start", {0, 0, -150});
    run();
    // The start point is at z 1000 - 150 = 850, which star B has already passed, so the pyramid
    // calls at once, replaces the running intention and is then destroyed.
    EXPECT_EQ(Pair::intendedTargetPos, Vec3(70, 0, 1000));
    EXPECT_FALSE(pyramid);
}

TEST_F(Companion, ObeysOnlyTheSecondPlayerWhenThereIsOne) {
    pair.forcedTwoPlayerMod = Pair::reachGround = true;
    press(Key::D);
    EXPECT_EQ(Pair::gameStage, STAGE::ATTEMPT);

    Pair::SetIntendedTarget(starA, 9, 20, 1);
    // At a distance of 1 repulsion would be at its cap, and an intention is set too, but neither
    // moves a star that a player steers.
    EXPECT_EQ(reaction(STAGE::III, {0, 0, 2500}, 1, 10), 0);
    hold(Key::A);
    EXPECT_NEAR(reaction(STAGE::III, {0, 0, 2500}, 1), -20, 1e-3);
}

}  // namespace
}  // namespace lirrow
