#pragma once

#include <memory>

#include "engine/render/Device.h"

namespace lirrow {

using GlLoader = void* (*)(const char* functionName);

/// Draws with the OpenGL ES 3.0 context that is current, which must outlive the device.
/// "The screen" is the framebuffer that is bound now.
std::unique_ptr<Device> makeGlesDevice(GlLoader loader);

}  // namespace lirrow
