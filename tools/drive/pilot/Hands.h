#pragma once

#include <bitset>
#include <optional>

#include "engine/input/Input.h"

namespace lirrow {

/// All that the pilot can do: what a person can press. Whatever is not pressed again in a frame is let go.
class Hands {
public:
    explicit Hands(int players) : players(players) {}

    const int players;

    void hold(Key key) { wanted_.set(static_cast<int>(key)); }
    /// Player 0 steers star A and player 1 star B: left for a side below 0, right for one above.
    void steer(int player, float side);
    /// A finger on that pixel, from the bottom left.
    void touch(Vec2 pixel) { finger_ = pixel; }

    /// Feeds the changes to the game.
    void apply();

private:
    std::bitset<static_cast<int>(Key::Count)> wanted_, held_;
    std::optional<Vec2> finger_;
    bool touching_ = false;
};

}  // namespace lirrow
