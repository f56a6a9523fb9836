#pragma once

#include "backends/sdl/GlWindow.h"

namespace lirrow {

/// Passes on to the engine all that has happened since the last call: keys, mouse, fingers, gamepads and the window.
void pumpEvents(const GlWindow& window);

}  // namespace lirrow
