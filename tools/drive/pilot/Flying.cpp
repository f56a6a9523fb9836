#include "drive/pilot/Flying.h"

#include "core/pair/CharacterManager.h"
#include "drive/pilot/Skills.h"
#include "scenes/World.h"

namespace lirrow {
namespace {

using Pair = CharacterManager;

float xOf(int star) { return (star == Pair::a ? Pair::aTr : Pair::bTr)->x(); }

void reachSpeed(Hands& hands, int star, float speed) {
    const float lack = speed - Pair::xSpeed[star];
    if (std::abs(lack) > 1) hands.steer(star, lack);
}

void standBesideB(Hands& hands, float offset) { chase(hands, Pair::a, xOf(Pair::b) + offset, Pair::xSpeed[Pair::b]); }

/// Holds the middle of the sky wherever nothing else is to be done.
class Cruising : public Skill {
    bool play(Hands& hands) override {
        if (!Pair::findInstance()) return false;
        flyToward(hands, world::centreX);
        return true;
    }
};

}  // namespace

void chase(Hands& hands, int star, float x, float speed) {
    // No faster than it can still brake from.
    const float gap = x - xOf(star);
    const float closing = std::min(2 * std::abs(gap), std::sqrt(24 * std::abs(gap)));
    reachSpeed(hands, star, speed + std::copysign(closing, gap));
}

void meet(Hands& hands) {
    standBesideB(hands, 0);
    if (hands.players == 2 && Pair::gameStage != Pair::STAGE::PRE) reachSpeed(hands, Pair::b, 0);
}

void flyToward(Hands& hands, float goalX, float topSpeed) {
    const bool parted = std::abs(xOf(Pair::a) - xOf(Pair::b)) > Pair::upDist;
    if (parted || Pair::gameStage == Pair::STAGE::PRE) return meet(hands);

    const float gain = hands.players == 2 ? 1 : 0.4f;
    const float wanted = clamp(gain * (goalX - xOf(Pair::b)), -topSpeed, topSpeed);
    if (hands.players == 2) {
        reachSpeed(hands, Pair::b, wanted);
        standBesideB(hands, -2);
    } else if (Pair::gameStage == Pair::STAGE::II || Pair::gameStage == Pair::STAGE::VI) {
        // In the dark and among the meteors star B does not shy away. It is drawn to the side on which star A dances to
        // and fro.
        const float beckon = clamp(0.4f * (wanted - Pair::xSpeed[Pair::b]), -1, 1);
        standBesideB(hands, beckon * (4.5f + 3.5f * std::sin(3.5f * Time::now())));
    } else {
        standBesideB(hands, -clamp(2 * (wanted - Pair::xSpeed[Pair::b]), -3, 3));
    }
}

void sink(Hands& hands, float goalX) {
    if (hands.players == 2) chase(hands, Pair::b, goalX);
    standBesideB(hands, std::copysign(Pair::upDist + 6, xOf(Pair::a) - xOf(Pair::b)));
}

void sinkToward(Hands& hands, float goalX) {
    if (hands.players == 2) return sink(hands, goalX);
    // Star B speeds up only toward star A's side, so star A keeps to the goal's side. It crosses star B to get there
    // only when it must, since the pair flies while they are close; and it lets star B come slowly, for nothing brakes
    // it.
    const float gap = goalX - xOf(Pair::b), vB = Pair::xSpeed[Pair::b];
    float side = std::copysign(1.f, xOf(Pair::a) - xOf(Pair::b));
    if (std::abs(gap) > 6 && side * gap < 0 && gap * vB < 2 * std::abs(gap)) side = -side;
    const float lack = clamp(0.3f * gap, -6, 6) - vB;
    const float dance = side * lack > 1.5f ? 3 * std::sin(3.5f * Time::now()) : 0;
    standBesideB(hands, side * (Pair::upDist + 6 + dance));
}

std::unique_ptr<Skill> cruisingSkill() { return std::make_unique<Cruising>(); }

}  // namespace lirrow
