#pragma once

#include <memory>

struct SDL_Window;

namespace lirrow {

/// A window with a GL ES 3 context, which the engine draws into while it lasts.
class GlWindow {
public:
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws, saying why, when there is no display or no GL ES 3.
    GlWindow(int width, int height, Mode mode);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    /// Tells the engine the window's present size in pixels.
    void measure() const;
    /// Shows the frame at the refresh nearest to a sixtieth of a second after the last. Returns the time between them.
    float present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int refreshRate_ = 0;
    double framePeriod_ = 1 / 60., lastPresented_ = 0;
};

}  // namespace lirrow
