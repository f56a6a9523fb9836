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
        } else if (hands.players == 1 && snow::starB().z() > getObject("StormStartMark").z()) {
            lead(hands, nextBarX().value_or(world::centreX));
        } else {
            flyToward(hands, nextBarX().value_or(world::centreX));
        }
        return true;
    }

    /// In the storm star B no longer shies away. It follows a star A that dances on one side of it.
    static void lead(Hands& hands, float goalX) {
        const float x = snow::starB().x(), speed = CharacterManager::xSpeed[1];
        const float wanted = clamp(0.3f * (goalX - x), -12, 12);
        const float offset = clamp(2.5f * (wanted - speed), -7, 7);
        chase(hands, 0, x + offset, speed + 0.5f * std::abs(offset) * std::sin(9 * Time::now()));
    }

    static std::optional<float> nextBarX() {
        constexpr float near = 30, sight = 80;
        for (const auto& ladder : findAll<BoostLadderGenerator>()) {
            for (const auto& bar : ladder->posHolders) {
                if (snow::strictlyBetween(near, bar.position.z - snow::starB().z(), sight)) return bar.position.x;
            }
        }
        return {};
    }
};

}  // namespace

std::unique_ptr<Skill> snowSkill() { return std::make_unique<SnowClimbing>(); }

}  // namespace lirrow
