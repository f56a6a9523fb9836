/*
 * Checks the network of light over the lake in the main scene. The first test walks the network as
 * a graph and asks of each node whether the top can be reached from it. The second lights
 * everything but the top and lets the pair fly, to see how high it gets.
 */
#include <set>

#include "chapters/light/charged_stars/FallenStars.h"
#include "chapters/light/lake/TreeLights.h"
#include "chapters/light/network/LightStar.h"
#include "chapters/light/network/MistGates.h"
#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "scenes/World.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class LakeScene : public EngineTest {
protected:
    LakeScene() {
        load("main");
        run(2);
    }

    /// Every node that light can reach from this one: along the links, or carried from within a node's shelter.
    static void spread(const LightStar& node, std::set<const LightStar*>& reached) {
        // The set serves as both the result and the guard: a node that is already in it ends the
        // walk there, so a loop of links cannot recurse for ever.
        if (!reached.insert(&node).second) return;
        for (const auto next : node.nextStarsTr) spread(next->get<LightStar>(), reached);
        for (const auto star : findAll<FallenStarRecharge>()) {
            // A fallen star counts for this node only if it has a destination and lies within the
            // shelter, whose radius grows with the node's scale: at a scale of 0.5 it is 20.
            if (!star->destinationTr || Utility::Distance2D(star->object(), node.object()) > shelterOf(node)) continue;
            spread(star->destinationTr->get<LightStar>(), reached);
        }
    }

    static float shelterOf(const LightStar& node) { return 40 * node.object().localScale().x; }
};

TEST_F(LakeScene, EveryTreeLeadsToTheTopAndNoNodeIsADeadEnd) {
    const LightStar* top = &findAny<ActivateCheckPoint1>()->object().get<LightStar>();
    const auto leadsToTop = [&](const LightStar& from) {
        std::set<const LightStar*> reached;
        spread(from, reached);
        return reached.contains(top);
    };
    for (const auto lamp : findAll<TreeBranch>()) EXPECT_TRUE(lamp->TargetGate->get<LightStar>().isBottom);
    // Keeps the loop below from passing because too few nodes were found.
    EXPECT_GE(findAll<LightStar>().size(), 60u);
    for (const auto node : findAll<LightStar>()) {
        EXPECT_TRUE(leadsToTop(*node)) << node->object().x() << ' ' << node->object().z();
    }
}

TEST_F(LakeScene, WithoutTheTopNodeThePairFaintsShortOfTheCityAndMayTryAgain) {
    for (const auto node : findAll<LightStar>())
        node->myState = node->isTop ? LightStar::STATE::DARK : LightStar::STATE::FULL;
    CharacterManager::gameStage = CharacterManager::STAGE::II;
    CharacterManager::reachGround = true;
    Object &a = *Utility::GetATr(), &b = *Utility::GetBTr();
    for (Object* star : {&a, &b, &*Utility::CamTr()}) star->setZ(world::topLight - 100);

    float highest = 0;
    // Before each frame this sets both stars' x again, so that they stay in one column, and notes
    // star B's greatest height; it ends once star B is on the wanted side of the top light.
    const auto crossesTheTop = [&](bool upward) {
        return runUntil([&] {
            for (Object* star : {&a, &b}) star->setX(world::centreX + 25);
            highest = std::max(highest, b.z());
            return (b.z() > world::topLight) == upward;
        });
    };
    // Up past the top light, back down below it, and up once more, with 60 seconds for each; the
    // greatest height covers all three.
    for (const bool upward : {true, false, true}) ASSERT_TRUE(crossesTheTop(upward));
    EXPECT_LT(highest, world::stageIII - 20);
}

}  // namespace
}  // namespace lirrow
