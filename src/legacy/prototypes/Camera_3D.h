#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The old follow camera: a little ahead of the stars' midpoint, and higher as they part.
class Camera_3D : public Behaviour {
public:
    static inline float zoomTime = 0;  ///< seconds for which it stays zoomed out

    Ref<Object> char1, char2;

private:
    void onStart() override;
    void onFrame() override;
    void MidPos();
    void CameraYPos();

    static constexpr float lerpSpeed = 10, minPosLerpSpeed = 3, yPosLerpRate = 0.5f;
    static constexpr float cameraUpOffset = 10;
    static constexpr float yPosStart = 120, yPosMin = 50, minDist = 15, cameraBackMod = 0.5f, zoomMod = 1.2f;
    Vec3 midPos;
    float yPos = yPosStart;
    bool fallIntoCamera = false;
};

}  // namespace lirrow
