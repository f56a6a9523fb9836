#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stairs/Ladders.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "drive/pilot/Flying.h"
#include "drive/pilot/Skills.h"
#include "scenes/World.h"

namespace lirrow {
namespace {

/// Leans into gusts, follows the ice ladders, and otherwise keeps to the line on which the stairs stand.
class SnowClimbing : public Skill {
    bool play(Hands& hands) override {
        if (!snow::inStage(snow::STAGE::V) || !findAny<SnowLevelManager>()) return false;
        if (SnowWind::blowState == SnowWind::BLOW_STATE::BLOW) {
            hands.steer(0, -SnowLevelManager::Downwind());
        } else {
            flyToward(hands, nextBarX().value_or(world::centreX));
        }
        return true;
    }

    static std::optional<float> nextBarX() {
        constexpr float lead = 30, sight = 80;
        for (const auto& ladder : findAll<BoostLadderGenerator>()) {
            for (const auto& bar : ladder->posHolders) {
                if (snow::strictlyBetween(lead, bar.position.z - snow::starB().z(), sight)) return bar.position.x;
            }
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<Skill> snowSkill() { return std::make_unique<SnowClimbing>(); }

}  // namespace lirrow
