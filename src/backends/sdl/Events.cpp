/*
 * Translates SDL's event queue into the engine's own input, pause and quit calls. pumpEvents
 * empties the queue through handle, which sends each event to the helper for its kind, and then
 * measures the window. Positions from mouse and fingers meet in pixelAt, so both reach the engine
 * as pixels counted from the bottom left. The number of open gamepads is the state kept here
 * between calls; plugging in and pulling out must stay paired for it to hold.
 */
#include "backends/sdl/Events.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"

namespace lirrow {
namespace {

// The finger that the mouse plays on a phone platform; negative, to keep it apart from the ids of
// real fingers.
constexpr long mouseFinger = -1;
int gamepads = 0;

Key keyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        // Relies on Key listing its letters in a row as SDL does: D lies 3 after A in both.
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return Key::Other;
    }
}

Key keyOf(SDL_GameControllerButton button) {
    // In the order of SDL's buttons.
    static constexpr Key keys[] = {Key::Pad0,  Key::Pad1,  Key::Pad2,    Key::Pad3,    Key::Pad8,
                                   Key::Pad12, Key::Pad9,  Key::Pad10,   Key::Pad11,   Key::Pad4,
                                   Key::Pad5,  Key::PadUp, Key::PadDown, Key::PadLeft, Key::PadRight};
    // SDL's invalid button is -1, and newer pads have buttons beyond the table; both become Other.
    return button >= 0 && button < std::ssize(keys) ? keys[button] : Key::Other;
}

// Takes shares of the window, with down measured from the top, and flips the height: (0.25, 0.1)
// on a screen of 1280 by 720 becomes (320, 648).
Vec2 pixelAt(float across, float down) { return {across * Screen::width(), (1 - down) * Screen::height()}; }

// SDL reports the mouse in window units, which on a high-density display are larger than pixels.
// Dividing by the window's size first makes it right for both: x = 320 in a window 640 wide is one
// half, which is pixel 640 on a drawable 1280 wide. Motion passes the left button's present state,
// so dragging repeats the press.
void moveMouse(const GlWindow& window, int x, int y, bool pressed) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.handle(), &width, &height);
    const Vec2 pixel = pixelAt(static_cast<float>(x) / width, static_cast<float>(y) / height);
    InputFeed::mouse(pixel);
    if (Application::platform() != Platform::Phone) return InputFeed::key(Key::Mouse0, pressed);
    pressed ? InputFeed::touch(mouseFinger, pixel) : InputFeed::lift(mouseFinger);
}

void pressMouse(const GlWindow& window, const SDL_MouseButtonEvent& event) {
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) moveMouse(window, event.x, event.y, pressed);
    if (event.button == SDL_BUTTON_RIGHT) InputFeed::key(Key::Mouse1, pressed);
}

void pullTrigger(const SDL_ControllerAxisEvent& event) {
    // A trigger's axis runs from 0 at rest to 32767, so pull lies between 0 and 1. Sticks arrive
    // as other axes and are ignored.
    const float pull = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) InputFeed::trigger(Trigger::Left, pull);
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) InputFeed::trigger(Trigger::Right, pull);
}

void plugIn(int device) {
    // SDL sends button and axis events just for gamepads that have been opened. The number given
    // here is a device index, whereas pullOut gets an instance id.
    if (SDL_GameControllerOpen(device)) ++gamepads;
    InputFeed::gamepad(gamepads > 0);
}

void pullOut(SDL_JoystickID instance) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(instance);
    // A gamepad that could not be opened was not counted either, so the count must stay as it is.
    if (!gamepad) return;
    SDL_GameControllerClose(gamepad);
    InputFeed::gamepad(false);  // lets go of whatever it held
    InputFeed::gamepad(--gamepads > 0);
}

void changeWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
        Engine::pauseApplication(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::pauseApplication(false);
}

void handle(const GlWindow& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::quit();
        case SDL_WINDOWEVENT: return changeWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return InputFeed::key(keyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_MOUSEMOTION:
            return moveMouse(window, event.motion.x, event.motion.y, event.motion.state & SDL_BUTTON_LMASK);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return pressMouse(window, event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
            // SDL gives finger positions as shares of the window already, so its size is not
            // needed.
            return InputFeed::touch(event.tfinger.fingerId, pixelAt(event.tfinger.x, event.tfinger.y));
        case SDL_FINGERUP: return InputFeed::lift(event.tfinger.fingerId);
        case SDL_CONTROLLERDEVICEADDED: return plugIn(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return pullOut(event.cdevice.which);
        case SDL_CONTROLLERAXISMOTION: return pullTrigger(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return InputFeed::key(keyOf(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                                  event.cbutton.state == SDL_PRESSED);
        default: return;
    }
}

}  // namespace

void pumpEvents(const GlWindow& window) {
    // Runs once, on the first call. Gamepads connected before that are announced by the same event
    // as later ones, so plugIn sees them too.
    [[maybe_unused]] static const int started = [] {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // the engine makes the first finger the pointer itself
        SDL_StopTextInput();                            // or an input method would swallow A and D
        return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(window, event);
    // Comes after the events, so that a resize among them is known before the next frame is drawn.
    window.measure();
}

}  // namespace lirrow
