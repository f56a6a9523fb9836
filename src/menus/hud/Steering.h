#pragma once

#include "core/flow/GameController.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {

/// Whether a player steers toward that side in this frame.
inline bool steers(bool player2, bool left) {
    if (player2) return left ? CharacterManager::InputLeft2P() : CharacterManager::InputRight2P();
    return left ? CharacterManager::InputLeft() : CharacterManager::InputRight();
}

/// The slow blink of an icon that invites a tap. It is dark while the game is paused.
inline float invitingPulse() { return GameController::isPause ? 0 : 0.5f + 0.3f * std::sin(2 * Time::now()); }

}  // namespace lirrow
