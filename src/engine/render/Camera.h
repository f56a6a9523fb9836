#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// Looks along its object's forward axis, with the object's up at the top of the screen.
class Camera : public Component {
public:
    static constexpr const char* mainTag = "MainCamera";
    /// The camera on the object with that tag, if there is one.
    static Ref<Camera> main();

    float fieldOfView = 60;  ///< vertical
    bool orthographic = false;
    float orthographicSize = 30;  ///< half the height of the view
    float nearPlane = 0.3f, farPlane = 5000;
    Color background = black;
    Layers cullingMask = allLayers;
    bool sortsAlongViewAxis = true;  ///< or else by the distance from the camera
    Picture target;                  ///< a render target to draw into, instead of the screen
    /// The background sorting layer is drawn at this share of the target's width and height, then stretched over
    /// it: what lies far away is soft, and filling fewer pixels with it leaves time for what is near.
    float backgroundScale = 1;

    /// Pixels from the bottom left in x and y, and the distance along the view axis in z.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// The same with x and y from 0 to 1 across the view.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;

    /// Draws what it sees now into a new RGB image of the screen's size.
    Pixels capture();

private:
    friend class Rendering;

    void onEnable() override { live_.join(*this, seat_); }
    void onDisable() override { live_.leave(seat_); }

    static inline Roster<Camera> live_;
    Seat seat_;
};

/// On a camera: blends the last frame into each new one.
class MotionBlur : public Component {
public:
    float blurAmount = 0;
};

}  // namespace lirrow
