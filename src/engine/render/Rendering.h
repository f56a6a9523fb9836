#pragma once

#include <memory>
#include <span>

#include "engine/render/Picture.h"

namespace lirrow {

class Camera;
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
    /// Waits until the last pixel is drawn.
    static void finish();

    /// The frame that was last drawn, as RGB.
    static Pixels readFrame();
    static int drawCallCount();
    static void releaseUnusedPictures();

    /// What a camera sees now, as RGB. Without a device, black.
    static Pixels capture(const Camera& camera);
    /// A copy that has gone through one four-tap pass for each offset, in pixels. Without a device, the same picture.
    static Picture blurred(const Picture& picture, std::span<const float> offsets);
};

}  // namespace lirrow
