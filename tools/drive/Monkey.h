#pragma once

#include "drive/pilot/Hands.h"
#include "engine/math/Random.h"

namespace lirrow {

/// A player who presses things at random.
class Monkey {
public:
    enum class Mischief {
        Steering,  ///< both players' keys, and a finger
        Anything,  ///< also menus, pauses, restarts and a window that comes and goes
    };

    Monkey(Mischief mischief, int seed) : mischief_(mischief), dice_(seed * 7919ULL) {}

    void play(Hands& hands);

private:
    void changeMind();
    void meddle();
    bool once(int inSoMany) { return dice_.whole(0, inSoMany) == 0; }

    Mischief mischief_;
    Dice dice_;
    float timeLeft_ = 0;
    float sides_[2] = {};
    std::optional<Key> key_;
    std::optional<Vec2> finger_;
    Vec2 swipe_;
};

}  // namespace lirrow
