#include "core/pair/CharacterManager.h"
#include "drive/pilot/Flying.h"
#include "drive/pilot/Skills.h"
#include "scenes/World.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;

/// Nothing in chapter VI needs dodging, since the pair must be struck down. But an asteroid stays where it is.
class LastClimb : public Skill {
    bool play(Hands& hands) override {
        if (!Pair::findInstance() || Pair::gameStage < Pair::STAGE::VI) return false;
        if (Pair::gameStage == Pair::STAGE::END) {
            weave(hands);
        } else {
            changeLaneAfterAHit();
            flyToward(hands, lane, 5);
        }
        return true;
    }

    void changeLaneAfterAHit() {
        if (Pair::isHit[Pair::a] || Pair::isHit[Pair::b]) {
            if (!std::exchange(wasHit, true)) lane = Pair::bTr->x() + laneWidth;
        } else {
            wasHit = false;
        }
    }

    /// Crosses from side to side, for the choir sings only while the player steers.
    static void weave(Hands& hands) {
        if (Pair::endState != Pair::EndState::MIRRORCROSS) return;
        const float swing = 12 * std::sin(Time::now());
        const float middle = (Pair::aTr->x() + Pair::bTr->x()) / 2;
        chase(hands, Pair::a, middle + swing);
        if (hands.players == 2) chase(hands, Pair::b, middle - swing);
    }

    static constexpr float laneWidth = 7;
    float lane = world::centreX;
    bool wasHit = false;
};

}  // namespace

std::unique_ptr<Skill> lastClimbSkill() { return std::make_unique<LastClimb>(); }

}  // namespace lirrow
