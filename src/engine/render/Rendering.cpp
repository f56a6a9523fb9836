/*
 * Owns the graphics device with its painter and camera pass, and leads them through each frame.
 * `beginFrame` opens drawing to the screen, `drawCameras` fills camera targets and then the
 * screen, and `endFrame` flushes the batch and lets the atlas tidy up. Without a device these
 * calls do nothing. Captures and blurs borrow the same painter, and point it back at the screen
 * when done.
 */
#include "engine/render/Rendering.h"

#include "engine/render/Screen.h"
#include "engine/render/pipeline/CameraPass.h"
#include "engine/render/pipeline/PictureSource.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

/// All that lives as long as the device.
struct Graphics {
    explicit Graphics(std::unique_ptr<Device> owned) : device(std::move(owned)) {}

    void drawInto(const Sheet& sheet) { painter.setTarget({sheet.texture, {sheet.width, sheet.height}}); }
    void drawOnScreen() { painter.setTarget({TextureId::none, Screen::size()}); }
    void blendInLastFrame(float amount);

    // Must stay ahead of the members built on it: they are constructed after the device and
    // destroyed before it.
    std::unique_ptr<Device> device;
    Painter painter{*device};
    CameraPass pass{painter};
    std::optional<Sheet> lastFrame;
    long lastFrameNumber = 0;
    bool isDrawing = false;
};

std::unique_ptr<Graphics> graphics;

void Graphics::blendInLastFrame(float amount) {
    constexpr float mostBlur = 0.92f, tunedFrameRate = 60;
    const int width = roundToInt(Screen::width()), height = roundToInt(Screen::height());
    // A new or resized sheet holds no earlier frame, so this frame is only stored, not blended.
    if (!lastFrame || lastFrame->width != width || lastFrame->height != height) {
        lastFrame.emplace(*device, width, height);
    } else if (lastFrameNumber == Time::frame() - 1) {
        // `amount` is the share kept per frame at 60 frames a second. The power evens out other
        // rates: 0.5 at 30 frames a second gives an exponent of 2 and keeps 0.25.
        const float kept = std::pow(std::min(amount, mostBlur), Time::realDelta() * tunedFrameRate);
        painter.cover(lastFrame->texture, Ink{} * kept);
    }
    // The flush puts the queued cover into the picture before it is copied. The copy therefore
    // holds the blend, and older frames fade out over several steps.
    painter.flush().copyTo(lastFrame->texture);
    lastFrameNumber = Time::frame();
}

}  // namespace

Painter* Painter::current() { return Rendering::isDrawing() ? &graphics->painter : nullptr; }

void Rendering::setDevice(std::unique_ptr<Device> device) {
    // The old painter, pass and device go before a new set is built.
    graphics.reset();
    if (device) graphics = std::make_unique<Graphics>(std::move(device));
}

bool Rendering::hasDevice() { return graphics != nullptr; }

bool Rendering::isDrawing() { return graphics && graphics->isDrawing; }

void Rendering::beginFrame() {
    if (!graphics) return;
    graphics->isDrawing = true;
    graphics->painter.batch.drawCalls = 0;
    graphics->drawOnScreen();
}

void Rendering::drawCameras() {
    if (!isDrawing()) return;
    Painter& painter = graphics->painter;
    // Each camera clears its target, so of those on the screen only one can show: the main one, or else the latest.
    Camera* onScreen = nullptr;
    Camera::live_.forEach([&](Camera& camera) {
        // Cameras with a target draw at once, while those for the screen only compete for
        // `onScreen`. The screen is therefore drawn last and can show what the targets received.
        if (camera.target) {
            painter.setTarget({painter.atlas.textureOf(camera.target), camera.target.size()});
            graphics->pass.draw(camera);
        } else if (!onScreen || onScreen->object().tag() != Camera::mainTag) {
            onScreen = &camera;
        }
    });
    graphics->drawOnScreen();
    // With no camera for the screen, it is cleared to black rather than left with old content.
    if (!onScreen) return painter.flush().clear({0, 0, 0, 1});
    graphics->pass.draw(*onScreen);
    const Ref<MotionBlur> blur = onScreen->object().find<MotionBlur>();
    if (blur && blur->isLive() && blur->blurAmount > 0) graphics->blendInLastFrame(blur->blurAmount);
}

void Rendering::endFrame() {
    if (!isDrawing()) return;
    graphics->painter.flush();
    // Comes after the flush because the atlas may release sheets here, and queued drawing could
    // still need them.
    graphics->painter.atlas.endFrame();
    graphics->isDrawing = false;
}

void Rendering::finish() {
    if (graphics) graphics->painter.flush().finish();
}

Pixels Rendering::readFrame() { return graphics ? graphics->painter.flush().read().toPixels(3) : Pixels{}; }

int Rendering::drawCallCount() { return graphics ? graphics->painter.batch.drawCalls : 0; }

void Rendering::releaseUnusedPictures() {
    if (graphics) graphics->painter.atlas.releaseUnused();
}

Pixels Rendering::capture(const Camera& camera) {
    const int width = roundToInt(Screen::width()), height = roundToInt(Screen::height());
    if (!graphics) return Pixels(width, height, 3);
    const Sheet sheet(*graphics->device, width, height);
    graphics->drawInto(sheet);
    graphics->pass.draw(camera);
    // `readFrame` flushes and reads the target that is set, here the sheet. The painter must
    // return to the screen before the sheet is destroyed at the end of the method.
    Pixels pixels = readFrame();
    graphics->drawOnScreen();
    return pixels;
}

Picture Rendering::blurred(const Picture& picture, std::span<const float> offsets) {
    const std::optional<Pixels> pixels = graphics && picture ? picture.source().load() : std::nullopt;
    if (!pixels || offsets.empty()) return picture;
    Device& device = *graphics->device;
    // A pass can't read the texture it draws into, so two sheets take turns as source and target.
    const Sheet first(device, pixels->width, pixels->height), second(device, pixels->width, pixels->height);
    const Sheet *from = &first, *to = &second;
    device.upload(from->texture, 0, 0, Bitmap(*pixels));
    for (const float offset : offsets) {
        graphics->drawInto(*to);
        device.blur(from->texture, offset);
        // After the swap `from` is the newest result. The last sheet drawn into is still the
        // target, which is why the read below needs no further copy.
        std::swap(from, to);
    }
    Picture result(device.read().toPixels(4));
    graphics->drawOnScreen();
    return result;
}

}  // namespace lirrow
