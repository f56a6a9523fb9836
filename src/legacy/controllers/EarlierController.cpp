/*
 * Sets up a run of the controller, measures the gap between the pair and handles the quit and
 * restart keys.
 */
#include "legacy/controllers/EarlierController.h"

#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"

namespace lirrow {

void EarlierController::onStart() {
    // These refer to statics that outlive the controller, so values from an earlier scene would
    // linger.
    flags.isHit = flags.hittingInitial = flags.hittingForcedEnd = flags.snowEffectInitial = false;
    flags.isSearching = true;
    flags.myEndState = Ending::NONE;
    distMax_h_actual = tuning.distMax_h;
}

void EarlierController::measure() {
    // From star B to star A: with A at x 5 and B at 2, `xDiff` is 3.
    const Vec3 gap = aTr->position() - bTr->position();
    xDiff = gap.x;
    zDiff = gap.z;
    dist = gap.length();
}

void EarlierController::QuitAndRestart() {
    if (Input::held(Key::Escape)) {
        Application::quit();
    } else if (Input::held(Key::R)) {
        Scenes::load(Scenes::current());
    }
}

}  // namespace lirrow
