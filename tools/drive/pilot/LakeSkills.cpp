#include "chapters/light/charged_stars/FallenStars.h"
#include "chapters/light/lake/TreeLights.h"
#include "chapters/light/network/LightStar.h"
#include "core/pair/CharacterManager.h"
#include "drive/pilot/Flying.h"
#include "drive/pilot/Skills.h"
#include "scenes/World.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;
using NodeState = LightStar::STATE;

bool isAwake(Ref<LightStar> node) { return node->myState != NodeState::NONE; }
/// The network narrows to the middle, so a node near that is the better way.
float offCentre(const Object& node) { return std::abs(node.x() - world::centreX) / 2; }

/// The best of the places offered for star B to climb to next: near, and not too far to the side.
class NextStop {
public:
    /// A place counts as that much farther away as it is less wanted.
    void offer(Vec3 place, float dislike = 0) {
        const Vec3 way = place - Pair::bTr->position();
        const float cost = way.z + 1.5f * std::abs(way.x) + dislike;
        if (way.z < -4 || cost >= least_) return;
        least_ = cost;
        x_ = place.x;
    }

    std::optional<float> x() const { return x_; }

private:
    float least_ = infinity;
    std::optional<float> x_;
};

/// Chapter I: from light to light up the trees, and on to a gate that they have woken.
class LightingTrees : public Skill {
    bool play(Hands& hands) override {
        if (!findAny<TreeLamp>() || Pair::gameStage > Pair::STAGE::II) return false;
        const float z = Pair::bTr->z();
        const bool isOpen = std::ranges::any_of(findAll<LightStar>(), isAwake);
        if (isOpen && z > world::stageII) return false;

        if (z > world::stageII) goingBack_ = true;
        if (isOpen || z < world::stageII - 160) goingBack_ = false;
        goingBack_ ? sink(hands, world::centreX) : flyToward(hands, nextStop().x().value_or(world::centreX));
        return true;
    }

    static NextStop nextStop() {
        NextStop next;
        for (const auto lamp : findAll<TreeLamp>()) {
            const Vec3 light = lamp->object().child("TreeActiveStar").position();
            if (lamp->myState == TreeLamp::MY_STATE::DARK) next.offer(light, std::abs(light.x - world::centreX));
        }
        for (const auto node : findAll<LightStar>()) {
            if (node->isBottom && isAwake(node)) next.offer(node->object().position());
        }
        return next;
    }

    bool goingBack_ = false;  ///< it has passed the trees without waking a gate
};

/// Chapter II: from node to node, picking up the stars that carry the light over the gap.
class FollowingNetwork : public Skill {
    bool play(Hands& hands) override {
        if (!findAny<LightStar>() || Pair::gameStage != Pair::STAGE::II) return false;
        if (Pair::isHit[Pair::a] && Pair::AIState == Pair::AISTATE::INTENT) {
            chase(hands, Pair::a, Pair::aTr->x());  // keeps still, to be rescued
        } else if (const auto x = nextStop().x()) {
            flyToward(hands, *x);
        } else if (const auto missed = highestWaitingNode(); missed && Pair::isInMyst) {
            sink(hands, missed->x());
        } else {
            flyToward(hands, world::centreX);
        }
        return true;
    }

    static NextStop nextStop() {
        NextStop next;
        for (const auto node : findAll<LightStar>()) {
            if (isAwake(node)) next.offer(node->object().position(), offCentre(node->object()));
            // A node that has just been reached is about to wake its links.
            if (node->myState != NodeState::TO_FULL) continue;
            for (const Ref<Object> link : node->nextStarsTr) next.offer(link->position(), offCentre(link));
        }
        for (const auto star : findAll<FallenStarRecharge>()) {
            const bool waits = !star->isFalling && star->myState == ChargedStar::STATE::NONE;
            if (waits && star->object().z() < Pair::bTr->z() + 35) next.offer(star->object().position());
        }
        return next;
    }

    static Ref<Object> highestWaitingNode() {
        Ref<Object> highest;
        for (const auto node : findAll<LightStar>()) {
            if (node->myState == NodeState::DARK && (!highest || node->object().z() > highest->z()))
                highest = node->object();
        }
        return highest && highest->z() > Pair::bTr->z() - 70 ? highest : nullptr;
    }
};

}  // namespace

std::unique_ptr<Skill> treesSkill() { return std::make_unique<LightingTrees>(); }
std::unique_ptr<Skill> networkSkill() { return std::make_unique<FollowingNetwork>(); }

}  // namespace lirrow
