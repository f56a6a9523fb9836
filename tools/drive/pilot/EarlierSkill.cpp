#include "chapters/light/charged_stars/ChargedStar.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "drive/pilot/Skills.h"
#include "legacy/controllers/KeyboardControllers.h"
#include "legacy/controllers/TouchControllers.h"
#include "legacy/early_level/CharMove.h"
#include "legacy/early_level/Gates.h"
#include "legacy/early_level/TitleIntro.h"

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

/// Lets the meteor of the early title fall. The title looks for a key only in fixed steps, so it taps again and again.
class MeteorTitleSkill : public Skill {
    bool play(Hands& hands) override {
        if (!findAny<GameStart>()) return false;
        if (!GameStart::GameBegin && (pressing = !pressing)) hands.hold(Key::Space);
        return true;
    }

    bool pressing = false;
};

/// Flies the two-star level: the second star heads for the next light that opens a gate, and the first keeps beside
/// it, each by its own keys.
class TwoStarSkill : public Skill {
    bool play(Hands& hands) override {
        const auto stars = findAll<CharMove>();
        if (stars.size() != 2) return false;
        for (const auto star : stars) {
            const bool leads = star->keyLeft != Key::Left;
            const float goal = leads ? nextKeyX(star->object()) : star->otherTr->x();
            const float gap = goal - star->object().x();
            if (std::abs(gap) > keptWithin) hands.steer(leads ? 1 : 0, gap - star->speed);
        }
        return true;
    }

    static float nextKeyX(const Object& star) {
        float x = star.x(), below = infinity;
        for (const auto key : findAll<LevelClear>()) {
            const float ahead = key->object().z() - star.z();
            if (ahead > -keptWithin && ahead < below) std::tie(x, below) = std::pair(key->object().x(), ahead);
        }
        return x;
    }

    static constexpr float keptWithin = 2;
};

}  // namespace

std::unique_ptr<Skill> earlierSkill() { return std::make_unique<EarlierSkill>(); }
std::unique_ptr<Skill> meteorTitleSkill() { return std::make_unique<MeteorTitleSkill>(); }
std::unique_ptr<Skill> twoStarSkill() { return std::make_unique<TwoStarSkill>(); }

}  // namespace lirrow
