#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"
#include "drive/pilot/Flying.h"
#include "drive/pilot/Skills.h"
#include "scenes/World.h"
#include "scenes/city/Stagecraft.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;

/// Flies from lamp to lamp, and follows the companion where the scene sends it. After a miss it sinks back below the
/// lamp.
class CitySkill : public Skill {
    bool play(Hands& hands) override {
        if (Pair::gameStage != Pair::STAGE::III || !findObject("Level_3_Sunshine")) return false;
        if (const Ref<Lights> lamp = city::District::nextLamp()) {
            visit(hands, lamp);
        } else if (CityFinish::isFinished) {
            flyToward(hands, world::centreX);
        } else {
            sinkToward(hands, lastGoal);  // the next district's first lamp is seldom far from the last one's last
        }
        return true;
    }

    void visit(Hands& hands, const Lights& lamp) {
        const Vec3 goal = lamp.object().position(), way = goal - Pair::bTr->position();
        lastGoal = goal.x;
        if (way.z < -missedBy) sinking = true;
        if (way.z > runUp) sinking = false;

        if (sinking) {
            sinkToward(hands, goal.x);
        } else if (lamp.object().find<LightsForTwoManager>() && std::abs(way.x) < 15 && std::abs(way.z) < runUp) {
            flyAbreast(hands, goal.x);
        } else if (Pair::AIState == Pair::AISTATE::INTENT) {
            meet(hands);
        } else {
            flyToward(hands, goal.x);
        }
    }

    /// Star A on the left, where its lamp is. The companion finds its own.
    static void flyAbreast(Hands& hands, float middle) {
        chase(hands, 0, middle - 3.5f);
        if (hands.players == 2) chase(hands, 1, middle + 3.5f);
    }

    static constexpr float missedBy = 8, runUp = 16;
    bool sinking = false;
    float lastGoal = world::centreX;
};

}  // namespace

std::unique_ptr<Skill> citySkill() { return std::make_unique<CitySkill>(); }

}  // namespace lirrow
