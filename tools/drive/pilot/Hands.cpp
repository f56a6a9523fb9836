/*
 * Turns a frame's wishes into input events: a key is sent only when it changes, a finger anew in
 * each frame that it is down.
 */
#include "drive/pilot/Hands.h"

#include <utility>

namespace lirrow {

void Hands::steer(int player, float side) {
    if (side < 0) hold(player == 0 ? Key::Left : Key::A);
    if (side > 0) hold(player == 0 ? Key::Right : Key::D);
}

// Emptying wanted_ releases, at the next call, whatever was not held again.
void Hands::apply() {
    for (std::size_t key = 0; key < wanted_.size(); ++key) {
        if (wanted_[key] != held_[key]) InputFeed::key(static_cast<Key>(key), wanted_[key]);
    }
    held_ = std::exchange(wanted_, {});

    constexpr long fingerId = 99;
    if (finger_) InputFeed::touch(fingerId, *finger_);
    if (!finger_ && touching_) InputFeed::lift(fingerId);
    touching_ = std::exchange(finger_, {}).has_value();
}

}  // namespace lirrow
