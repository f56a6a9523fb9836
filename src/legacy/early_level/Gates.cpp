/*
 * Two static fields of CharMove ground both stars at once when either nears a locked gate, and a
 * gate that is unlocked from outside rains out on its next frame, once.
 */
#include "legacy/early_level/Gates.h"

#include "core/effects/CloudSplash.h"
#include "core/effects/lightening.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/particles/ParticleSystem.h"
#include "legacy/early_level/CharMove.h"

namespace lirrow {

void LevelGating::onFrame() {
    if (!levelUnlocked && CharMove::canFly && std::max(char1->z(), char2->z()) > boundary) strike();
    if (levelUnlocked && !death) rainOut();
}

void LevelGating::strike() {
    // Clearing `canFly` also shuts the test in onFrame, so the timer is filled once per strike and
    // can run down instead of being refilled every frame.
    CharMove::canFly = false;
    CharMove::fallingTimer = rechargeTime;
    lightening::Flash();
}

void LevelGating::rainOut() {
    for (Object* cloud : object().children()) {
        cloud->get<ParticleSystem>().emitting = false;
        cloud->child("Rain").get<Rain>().startRainning = true;
    }
    lightening::Flash();
    death = true;
}

void LevelClear::onFrame() {
    if (usedUp) return;
    for (const auto gate : gates) {
        bool& unlocked = gate->get<LevelGating>().levelUnlocked;
        if (object().z() > gate->z() && !unlocked) unlocked = usedUp = true;
    }
}

void EndLine::onFrame() {
    constexpr float wellPast = 15;
    if (char1->z() - object().z() > wellPast) Global::gameEnd = Global::TwoPlayer = true;
}

}  // namespace lirrow
