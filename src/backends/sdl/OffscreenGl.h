#pragma once

#include "backends/sdl/GlWindow.h"

namespace lirrow {

/// Lets the engine draw without a display.
struct OffscreenGl : GlWindow {
    explicit OffscreenGl(int width = 1280, int height = 720) : GlWindow(width, height, Mode::Offscreen) {}
};

}  // namespace lirrow
