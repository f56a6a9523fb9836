/*
 * Boils keys, pad triggers and fingers down to a left and a right answer for each of two players.
 * The Input methods combine these sources, and their touch part goes through fingerSteers, which
 * asks either the virtual joystick or the screen zones, depending on the control scheme. Until
 * reachGround is set they all answer false. SetupPS4Input picks the axis names that the Pad6 and
 * Pad7 checks compare.
 */
#include "core/pair/CharacterManager.h"
#include "core/pair/VirtualJoystickInput.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"

namespace lirrow {
namespace {

using Scheme = CharacterManager::iOS_CONTROL_SCHEME;

/// A part of the screen, in shares of its size. Its edges belong to nobody.
struct Zone {
    // A side that is not given stays infinite and so sets no limit.
    float left = -infinity, right = infinity, bottom = -infinity, top = infinity;
};

// The values index halves, rows and strips, so their order must match those tables.
enum Control { left1P, right1P, left2P, right2P };

constexpr float split = CharacterManager::TOUCH_AREA_HORIZONTAL_SPLIT_RATIO;
// Both sides at 0 with strict comparisons leave no x that fits, which turns the second player's
// controls off in single play.
constexpr Zone nowhere{.left = 0, .right = 0};
constexpr Zone halves[] = {{.right = 0.5f}, {.left = 0.5f}, nowhere, nowhere};
constexpr Zone rows[] = {{.right = 0.5f, .bottom = split},
                         {.left = 0.5f, .bottom = split},
                         {.right = 0.5f, .top = split},
                         {.left = 0.5f, .top = split}};
// Player one has the right half of the screen here and player two the left, each split into a left
// and a right strip.
constexpr Zone strips[] = {{0.5f, 0.75f}, {.left = 0.75f}, {.right = 0.25f}, {0.25f, 0.5f}};

// On a screen 1000 wide, a finger at x 600 is left1P in strips, since it lies between 500 and 750,
// but right1P in halves. An index without a touch gives false.
bool touchIsOn(int i, Control control) {
    if (i < 0 || i >= std::ssize(Input::touches())) return false;
    const Zone* shared = CharacterManager::iOSControlScheme == Scheme::VERTICAL_SPLIT ? strips : rows;
    const Zone& zone = (CharacterManager::twoPlayerMod ? shared : halves)[control];
    const Vec2 at = Input::touches()[i].position;
    return at.x > zone.left * Screen::width() && at.x < zone.right * Screen::width() &&
           at.y > zone.bottom * Screen::height() && at.y < zone.top * Screen::height();
}

// One finger in the zone is enough, so with two fingers down, left and right can both be true.
bool fingerSteers(bool (*swipes)(), bool (*touchesZone)(int)) {
    if (CharacterManager::iOSControlScheme == Scheme::JOYSTICK) return swipes();
    for (int i = 0; i < std::ssize(Input::touches()); ++i) {
        if (touchesZone(i)) return true;
    }
    return false;
}

// The comparison is strict, so triggers that are equally far down, or both at rest, steer neither
// way.
bool pulledHarder(std::string_view trigger, std::string_view other) {
    return Input::axis(trigger) > Input::axis(other);
}

}  // namespace

void CharacterManager::SetupPS4Input() {
    if (Application::platform() == Platform::Windows) {
        axisLeft = "L2_WIN";
        axisRight = "R2_WIN";
    } else if (Application::platform() == Platform::MacOS) {
        axisLeft = "L2";
        axisRight = "R2";
    }
}

bool CharacterManager::InputLeft() {
    return reachGround &&
           (iOS_InputLeft() || Input::held(Key::Left) ||
            (Input::held(Key::Pad6) && pulledHarder(axisLeft, axisRight)) || pulledHarder("XboxLT", "XboxRT"));
}

bool CharacterManager::InputRight() {
    return reachGround &&
           (iOS_InputRight() || Input::held(Key::Right) ||
            (Input::held(Key::Pad7) && pulledHarder(axisRight, axisLeft)) || pulledHarder("XboxRT", "XboxLT"));
}

bool CharacterManager::InputLeft2P() { return reachGround && (Input::held(Key::A) || iOS_InputLeft2P()); }
bool CharacterManager::InputRight2P() { return reachGround && (Input::held(Key::D) || iOS_InputRight2P()); }

bool CharacterManager::iOS_InputLeft() { return fingerSteers(VirtualJoystickInput::SwipeLeft, TouchLeft); }
bool CharacterManager::iOS_InputRight() { return fingerSteers(VirtualJoystickInput::SwipeRight, TouchRight); }

bool CharacterManager::iOS_InputLeft2P() {
    // The joystick scheme looks at no zone, so the second player has to be ruled out here as well.
    return twoPlayerMod && fingerSteers(VirtualJoystickInput::SwipeLeft2P, TouchLeft2P);
}

bool CharacterManager::iOS_InputRight2P() {
    return twoPlayerMod && fingerSteers(VirtualJoystickInput::SwipeRight2P, TouchRight2P);
}

bool CharacterManager::TouchLeft(int i) { return touchIsOn(i, left1P); }
bool CharacterManager::TouchRight(int i) { return touchIsOn(i, right1P); }
bool CharacterManager::TouchLeft2P(int i) { return touchIsOn(i, left2P); }
bool CharacterManager::TouchRight2P(int i) { return touchIsOn(i, right2P); }

}  // namespace lirrow
