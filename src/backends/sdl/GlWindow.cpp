/*
 * Opens an SDL window with a GL ES 3 context, hands the engine a device that draws into it, and
 * paces the frames. The constructor goes from video driver to window to context to device, as each
 * needs the one before, and the destructor takes them down in reverse. present then swaps once a
 * frame, aims for a rate near 60 whatever the display's refresh, and returns the time step that
 * the frame stands for.
 */
#include "backends/sdl/GlWindow.h"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backends/gles/GlesDevice.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

namespace lirrow {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void startVideo(bool offscreen) {
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (offscreen) {
        // The override priority is needed because a hint of normal priority would lose to an
        // SDL_VIDEODRIVER set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt and terminate signals to end the process as usual, where SDL would turn
        // them into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");

    // Without a display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !driverChosen && (driver == "offscreen" || driver == "dummy")) {
        throw std::runtime_error("no display to open a window on");
    }
}

/// Left to itself, the C library keeps the memory in which pictures were decoded.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    // Blocks from 1 MiB up get a mapping of their own, which returns to the system when freed.
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

Uint32 windowFlags(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Offscreen) return SDL_WINDOW_OPENGL;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == GlWindow::Mode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

GlWindow::GlWindow(int width, int height, Mode mode) {
    giveLargeBlocksBack();
    startVideo(mode == Mode::Offscreen);
    // These attributes take effect when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_ =
        SDL_CreateWindow("Lirrow", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, windowFlags(mode));
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers a failed window as well, since context_ then stays null.
    if (!context_) fail("OpenGL ES 3.0 is not available");
    measure();
    Rendering::setDevice(makeGlesDevice(SDL_GL_GetProcAddress));
}

GlWindow::~GlWindow() {
    Rendering::setDevice(nullptr);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::measure() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A window without an area, as when minimised, leaves the engine with the last real size.
    if (width > 0 && height > 0) Screen::setSize({width, height});
}

float GlWindow::present() {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &display);
    const int rate = display.refresh_rate > 0 ? display.refresh_rate : 60;
    // Holds on the first call, as refreshRate_ starts at 0, and again when the window comes to a
    // display of another rate.
    if (rate != std::exchange(refreshRate_, rate)) {
        // At 144 Hz, 2.4 rounds to 2 refreshes and a period of 13.9 ms; at 240 Hz it is 4 and 16.7
        // ms. Slower displays still wait for one.
        const int refreshes = std::max(1, roundToInt(rate / 60.f));
        if (SDL_GL_SetSwapInterval(refreshes) != 0) SDL_GL_SetSwapInterval(1);
        framePeriod_ = static_cast<double>(refreshes) / rate;
    }
    SDL_GL_SwapWindow(window_);

    // Where the driver does not wait for the refresh (a hidden window, a software renderer), we do.
    if (const double early = lastPresented_ + framePeriod_ - now(); early > framePeriod_ * 0.15) {
        // Also makes up for a driver that refused the longer interval: at 144 Hz a swap after one
        // refresh is 6.9 ms early, well over the 2.1 ms tolerated.
        std::this_thread::sleep_for(std::chrono::duration<double>(early));
    }
    // A step within 15 percent of the period is reported as the period itself: at 60 Hz, 15.5 ms
    // is returned as 16.7, while 33 ms is returned as measured.
    const double presented = now(), elapsed = presented - std::exchange(lastPresented_, presented);
    // The clock's jitter would show as an uneven motion.
    return static_cast<float>(std::abs(elapsed - framePeriod_) < framePeriod_ * 0.15 ? framePeriod_ : elapsed);
}

}  // namespace lirrow
