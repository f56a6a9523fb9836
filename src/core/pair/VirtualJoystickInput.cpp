/*
 * Turns touches into left and right steering for one or two players. Once a frame each player's
 * finger is looked up and the static pivot is placed under it or dragged after it. The swipe tests
 * look the finger up again and measure its sideways distance from that pivot.
 */
#include "core/pair/VirtualJoystickInput.h"

#include "core/pair/CharacterManager.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace lirrow {
namespace {

enum class Player { One, Two };

/// Of two players, the first has the right half of the screen.
std::optional<Vec2> fingerOf(Player player) {
    for (const Touch& touch : Input::touches()) {
        const float side = touch.position.x - Screen::width() / 2;
        // In two-player mode a touch exactly on the middle line belongs to neither player.
        const bool isOnes = !CharacterManager::twoPlayerMod || side > 0;
        const bool isTwos = CharacterManager::twoPlayerMod && side < 0;
        if (player == Player::One ? isOnes : isTwos) return touch.position;
    }
    return {};
}

// Without a finger the pivot stands in for it, so the distance is 0 and neither direction steers.
float pixelsBeside(Vec2 pivot, Player player) { return fingerOf(player).value_or(pivot).x - pivot.x; }

void trail(Player player, Vec2& pivot, bool& placed) {
    constexpr float reach = VirtualJoystickInput::MAX_OFF_SET;
    const auto finger = fingerOf(player);
    if (finger && !placed) pivot = *finger;
    // With the pivot at 100, a finger at 130 pulls it to 115 and steers right. Going back to 109
    // leaves the pivot alone and already steers left, by 6.
    if (finger) pivot.x = clamp(pivot.x, finger->x - reach, finger->x + reach);
    // Lifting the finger clears the flag, so the next touch sets a new pivot instead of dragging
    // the old one across.
    placed = finger.has_value();
}

}  // namespace

bool VirtualJoystickInput::SwipeLeft() { return pixelsBeside(pivot1P, Player::One) < -MIN_OFF_SET; }
bool VirtualJoystickInput::SwipeRight() { return pixelsBeside(pivot1P, Player::One) > MIN_OFF_SET; }
bool VirtualJoystickInput::SwipeLeft2P() { return pixelsBeside(pivot2P, Player::Two) < -MIN_OFF_SET; }
bool VirtualJoystickInput::SwipeRight2P() { return pixelsBeside(pivot2P, Player::Two) > MIN_OFF_SET; }

void VirtualJoystickInput::onFrame() {
    trail(Player::One, pivot1P, setPivot1P);
    trail(Player::Two, pivot2P, setPivot2P);
}

}  // namespace lirrow
