#include "core/pair/CharacterManager.h"
#include "core/pair/TrailList.h"
#include "core/pool/SinWaveLadderGenerator.h"
#include "drive/pilot/Flying.h"
#include "drive/pilot/Skills.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;

/// Far enough up the course to turn in time.
constexpr float foresight = 35;

float wakeAhead() {
    for (const auto& point : TrailList::instances[Pair::b].trailPos) {
        if (point.pos.z > Pair::aTr->z() + foresight) return point.pos.x;
    }
    return Pair::bTr->x();
}

float lightAhead() {
    Vec3 next{Pair::bTr->x(), 0, infinity};
    for (const auto line : findAll<SpeedingLightGenerator>()) {
        for (const auto& slot : line->posHolders) {
            if (slot.position.z > Pair::bTr->z() + foresight && slot.position.z < next.z) next = slot.position;
        }
    }
    return next.x;
}

/// Star A rides star B's wake; a second player takes star B from light to light.
class Speeding : public Skill {
    bool play(Hands& hands) override {
        if (!Pair::findInstance() || Pair::gameStage != Pair::STAGE::IV) return false;
        chase(hands, Pair::a, wakeAhead());
        if (hands.players == 2) chase(hands, Pair::b, lightAhead());
        return true;
    }
};

}  // namespace

std::unique_ptr<Skill> speedingSkill() { return std::make_unique<Speeding>(); }

}  // namespace lirrow
