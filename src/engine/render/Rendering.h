#pragma once

#include <memory>

#include "engine/render/Picture.h"

namespace lirrow {

class Device;

/// The engine's side of drawing. Outside `beginFrame` and `endFrame`, whatever is asked to be drawn is dropped.
class Rendering {
public:
    /// Null takes the device away again.
    static void setDevice(std::unique_ptr<Device> device);
    static bool hasDevice();

    static void beginFrame();
    static void drawCameras();
    static void endFrame();
    static bool isDrawing();

    /// The frame that was last drawn, as RGB.
    static Pixels readFrame();
    static int drawCallCount();
    static void releaseUnusedPictures();
};

}  // namespace lirrow
