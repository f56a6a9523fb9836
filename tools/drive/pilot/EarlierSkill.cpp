#include "chapters/light/charged_stars/ChargedStar.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "drive/pilot/Skills.h"
#include "legacy/controllers/KeyboardControllers.h"
#include "legacy/controllers/TouchControllers.h"

namespace lirrow {
namespace {

/// Flies the levels of the earlier controllers: to each star that a constellation still needs, and else straight up.
class EarlierSkill : public Skill {
    bool play(Hands& hands) override {
        const auto controller = findAny<EarlierController>();
        if (!controller) return false;
        if (Time::delta() <= 0) return true;
        a.watch(controller->aTr);
        b.watch(controller->bTr);

        const Ref<Object> light = nextLight();
        const Vec3 goal = light ? light->position() : Vec3{0, 0, infinity};
        if (goal.z < b.place.z - missedBy) sinking = true;
        if (goal.z > b.place.z + runUp) sinking = false;
        const bool attracts = findAny<NewControl>() || findAny<CharControlEnergy>();
        keepFromB(hands, sinking ? sinkingOffset(goal.x) : herdingOffset(goal.x) * (attracts ? -1 : 1));
        return true;
    }

    struct Star {
        Vec3 place;
        float speed = 0;

        void watch(const Object& star) { speed = (star.x() - std::exchange(place, star.position()).x) / Time::delta(); }
    };

    static Ref<Object> nextLight() {
        for (const auto star : findAll<ChargedStar>()) {
            const bool isNeeded = star->destinationTr && star->object().z() > ConstellationLimits::minZPos;
            if (isNeeded && star->myState == ChargedStar::STATE::NONE) return star->object();
        }
        return {};
    }

    /// For a star B that shies away, star A stands on its far side.
    float herdingOffset(float goalX) const {
        const float wanted = clamp(0.4f * (goalX - b.place.x), -12, 12);
        return -clamp(2 * (wanted - b.speed), -3, 3);
    }

    /// From afar, star B follows star A's moves instead.
    float sinkingOffset(float goalX) const { return goalX < b.place.x ? -partedBy : partedBy; }

    void keepFromB(Hands& hands, float offset) const {
        const float push = 2 * (b.place.x + offset - a.place.x) + b.speed - a.speed;
        if (std::abs(push) > 1) hands.steer(0, push);
    }

    static constexpr float missedBy = 7, runUp = 14, partedBy = 16;
    Star a, b;
    bool sinking = false;
};

}  // namespace

std::unique_ptr<Skill> earlierSkill() { return std::make_unique<EarlierSkill>(); }

}  // namespace lirrow
