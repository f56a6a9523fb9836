/*
 * Collects what `InputFeed` is told between frames and turns it into the steady picture that
 * `Input` reads during a frame. Key changes gather in `fed`, and `beginFrame` copies them to
 * `now`, while fingers have a list of their own from which the frame's touches are made. The first
 * touch also drives the pointer and `Mouse0`.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <vector>

namespace lirrow {
namespace {

using Keys = std::bitset<static_cast<int>(Key::Count)>;

constexpr float triggerDeadZone = 0.15f;

/// What has been fed, or what a frame sees of it.
struct State {
    Keys held, wentDown, wentUp;
    Vec2 pointer;
    float triggers[2] = {};
};

struct Finger {
    long id;
    Vec2 position;
    // `seen` means listed in some frame already. A finger is dropped only once it is both lifted
    // and seen.
    bool lifted = false, seen = false;
};

State fed, now;
std::vector<Finger> fingers;
std::vector<Touch> frameTouches;
bool gamepadAttached = false;

int bit(Key key) { return static_cast<int>(key); }

Finger* findFinger(long id) {
    // Lifted fingers are passed over, so an id used again before the old finger is dropped starts
    // a new one.
    const auto found = std::ranges::find_if(fingers, [id](const Finger& f) { return f.id == id && !f.lifted; });
    return found == fingers.end() ? nullptr : &*found;
}

/// A finger that landed and lifted between two frames begins in one frame and ends in the next.
void listTouches() {
    frameTouches.clear();
    for (const Finger& finger : fingers) {
        // Asks for `seen` first, so a finger that has already lifted is still reported as begun.
        const auto phase = !finger.seen    ? Touch::Phase::Began
                           : finger.lifted ? Touch::Phase::Ended
                                           : Touch::Phase::Held;
        frameTouches.push_back({finger.id, finger.position, phase});
    }
    // Must come before the marking below, or a finger that lifted before its first listing would
    // vanish without an end.
    std::erase_if(fingers, [](const Finger& finger) { return finger.lifted && finger.seen; });
    for (Finger& finger : fingers) finger.seen = true;
}

void pointWithFirstFinger() {
    if (frameTouches.empty()) return;
    InputFeed::mouse(frameTouches.front().position);
    InputFeed::key(Key::Mouse0, frameTouches.front().phase != Touch::Phase::Ended);
}

}  // namespace

bool Input::held(Key key) { return now.held[bit(key)]; }
bool Input::wentDown(Key key) { return now.wentDown[bit(key)]; }
bool Input::wentUp(Key key) { return now.wentUp[bit(key)]; }
bool Input::anyHeld() { return now.held.any(); }
bool Input::anyWentDown() { return now.wentDown.any(); }
std::span<const Touch> Input::touches() { return frameTouches; }
Vec2 Input::pointer() { return now.pointer; }
bool Input::hasGamepad() { return gamepadAttached; }

float Input::axis(std::string_view name) {
    if (name == "XboxLT" || name == "L2" || name == "L2_WIN") return now.triggers[0];
    if (name == "XboxRT" || name == "R2" || name == "R2_WIN") return now.triggers[1];
    return 0;
}

void InputFeed::key(Key key, bool down) {
    // Repeated reports of the same state are ignored, so a key that repeats while held goes down
    // only once.
    if (fed.held[bit(key)] == down) return;
    fed.held[bit(key)] = down;
    (down ? fed.wentDown : fed.wentUp).set(bit(key));
}

void InputFeed::mouse(Vec2 position) { fed.pointer = position; }

void InputFeed::touch(long id, Vec2 position) {
    if (Finger* finger = findFinger(id)) {
        finger->position = position;
    } else {
        fingers.push_back({id, position});
    }
}

void InputFeed::lift(long id) {
    // A lift for an unknown id does nothing.
    if (Finger* finger = findFinger(id)) finger->lifted = true;
}

void InputFeed::trigger(Trigger side, float value) {
    // Stretches the pull beyond the dead zone over the whole range: 0.575 becomes 0.425 / 0.85 =
    // 0.5.
    const float pull = progress(triggerDeadZone, 1, value);
    fed.triggers[static_cast<int>(side)] = pull;
    key(side == Trigger::Left ? Key::Pad6 : Key::Pad7, pull > 0);
}

void InputFeed::gamepad(bool attached) {
    gamepadAttached = attached;
    if (attached) return;
    // Releases whatever was held when the gamepad went away. The loop relies on the keys from
    // `Pad0` to `PadDown` being consecutive.
    for (int button = bit(Key::Pad0); button <= bit(Key::PadDown); ++button) key(static_cast<Key>(button), false);
    trigger(Trigger::Left, 0);
    trigger(Trigger::Right, 0);
}

void InputFeed::beginFrame() {
    // Both calls precede the copy to `now`, since the first finger feeds the mouse and must count
    // in this same frame.
    listTouches();
    pointWithFirstFinger();

    // A tap shorter than a frame is held for this frame, and goes up in the next.
    const Keys tapped = fed.wentDown & ~fed.held;
    now = fed;
    now.held |= tapped;
    now.wentUp &= ~tapped;
    fed.wentDown.reset();
    // Replaces the old releases with the postponed ones. `held` is already clear in `fed`, so the
    // next frame sees these keys up.
    fed.wentUp = tapped;
}

}  // namespace lirrow
