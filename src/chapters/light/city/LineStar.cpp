/*
 * Moves a star along a chain of four targets while one of the pair is near enough to push it. Each
 * frame updates the speed, marks the targets reached, works on the flash of the buildings already
 * passed, and then moves towards the current target. Reaching the fourth opens the way on, once.
 */
#include "chapters/light/city/LineStar.h"

#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/network/MistGates.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

void Lv3LineMoveStar::onStart() {
    playerTr = findStars();
    currentTarget = targetStar1;
    Levelunlocked = false;
}

void Lv3LineMoveStar::onFrame() {
    Accelerate();
    PassTargets();
    const std::array targets{targetStar1, targetStar2, targetStar3};
    for (std::size_t k = 0; k < targets.size(); ++k) {
        if (!targetActivated[k]) continue;
        Brighten(targets[k]->parent());
        Dim(targets[k]->parent());
    }
    object().setPosition(moveToward(object().position(), currentTarget->position(), step));
}

// The step uses the speed left by the frame before. Pushing takes the star from rest to 50 in
// about 0.6 s; coasting from there to a stop takes about 1.7 s.
void Lv3LineMoveStar::Accelerate() {
    if (speed >= 0) step = speed * Time::delta();
    if (eitherIsNear(playerTr, object(), chargeRange)) {
        if (speed <= topSpeed) speed += pushAc * Time::delta();
    } else if (speed > 0) {
        speed -= coastDe * Time::delta();
    }
}

void Lv3LineMoveStar::PassTargets() {
    const auto isAt = [&](const Object& target) { return distance(object().position(), target.position()) < reach; };
    const std::array targets{targetStar1, targetStar2, targetStar3, targetStar4};
    // Runs over the first three targets only, so `k + 1` stays within the four.
    for (std::size_t k = 0; k < targetActivated.size(); ++k) {
        if (!isAt(targets[k])) continue;
        targetActivated[k] = true;
        if (k > 0) Brighten(targets[k]->parent());
        currentTarget = targets[k + 1];
    }
    // The flag is exchanged only on arrival, and its old value lets `Unlock` run a single time.
    if (isAt(targetStar4) && !std::exchange(Levelunlocked, true)) Unlock();
}

void Lv3LineMoveStar::Unlock() const {
    myparticle->get<ParticleSystem>().emitting = true;
    Mycheckpoint->get<CheckPointNew>().isActivated = true;
    mystTr->get<BlackGating>().isUnlocked = true;
}

// The flash climbs to 0.8 before the lit picture replaces the old one beneath it. From then on the
// picture itself tells `Dim` to take the flash away.
void Lv3LineMoveStar::Brighten(const Object& building) const {
    auto& facade = building.get<SpriteRenderer>();
    Color& flash = building.child("Ulightup").get<SpriteRenderer>().color;
    if (flash.a < flashPeak && facade.picture() != original) {
        flash = flash + white.withAlpha(Time::delta());
    } else {
        facade.setPicture(original);
    }
}

void Lv3LineMoveStar::Dim(const Object& building) const {
    Color& flash = building.child("Ulightup").get<SpriteRenderer>().color;
    if (building.get<SpriteRenderer>().picture() == original) flash = flash - white.withAlpha(Time::delta());
}

}  // namespace lirrow
