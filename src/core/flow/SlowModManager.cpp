/*
 * Turns the two stars' positions into slow-down requests and eases two shared factors toward them.
 * Triggers set targets during the frame; the manager then moves the factors, which the pair's code
 * multiplies into its speeds and glow.
 */
#include "core/flow/SlowModManager.h"

#include "core/Utility.h"
#include "engine/render/Screen.h"

namespace lirrow {

void SlowModManager::SetAcMod(float value) {
    acModSet = value;
    acSlowModChanged = true;
}

void SlowModManager::SetUpSpMod(float value) {
    upSpModSet = value;
    upSpeedSlowModChanged = true;
}

void SlowModManager::onStart() {
    acMod = upSpMod = acModSet = upSpModSet = 1;
    acSlowModChanged = upSpeedSlowModChanged = false;
}

void SlowModManager::onAfterFrame() {
    constexpr float changeSpeed = 5;
    // Taking the flag also clears it, so a target that nobody renewed since the last pass falls
    // back to 1 and triggers need no exit step.
    if (!std::exchange(acSlowModChanged, false)) acModSet = 1;
    if (!std::exchange(upSpeedSlowModChanged, false)) upSpModSet = 1;
    Utility::Approach(acMod, acModSet, changeSpeed);
    Utility::Approach(upSpMod, upSpModSet, changeSpeed);
}

void SlowModTrigger::onStart() {
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    width = object().localScale().x;
    height = object().localScale().z;
}

void SlowModTrigger::onFrame() {
    if (!Utility::WithinRect(*aTr, object(), width, height) || !Utility::WithinRect(*bTr, object(), width, height))
        return;
    // A factor of 1 sends no request, so it cannot overwrite the target that another trigger set
    // in the same frame.
    if (acMod != 1) SlowModManager::SetAcMod(acMod);
    if (upSpMod != 1) SlowModManager::SetUpSpMod(upSpMod);
}

void SlowModTrigger::onDrawOutlines() { Outlines::box(object().position(), {width, height}, {1, 0, 0}); }

}  // namespace lirrow
