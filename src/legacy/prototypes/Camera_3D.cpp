/*
 * Two smoothed values steer the camera: `midPos` for the place it looks at and `yPos` for its
 * distance. Both depend on whether the prelude is still running.
 */
#include "legacy/prototypes/Camera_3D.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {
namespace {

bool inPrelude() { return CharacterManager::gameStage == CharacterManager::STAGE::PRE; }

}  // namespace

void Camera_3D::onStart() {
    midPos = char1->position();
    zoomTime = 0;
}

void Camera_3D::onFrame() {
    MidPos();
    const Vec3 target{midPos.x, yPos, midPos.z + cameraUpOffset};
    object().setPosition(slerp(object().position(), target, lerpSpeed * Time::delta()));
    CameraYPos();
}

/// In the prelude it waits low over the ground for star A to fall into view.
void Camera_3D::MidPos() {
    if (!inPrelude()) {
        midPos = slerp(midPos, (char1->position() + char2->position()) / 2, minPosLerpSpeed * Time::delta());
    } else if (fallIntoCamera) {
        midPos = char1->position();
    } else {
        // Once star A is more than 10 below the camera this stays true, and the camera follows it
        // down.
        fallIntoCamera = char1->z() < object().z() - cameraUpOffset;
        midPos = {char1->x(), 0, 5};
    }
}

void Camera_3D::CameraYPos() {
    float back = 0;
    if (!inPrelude() && zoomTime > 0) {
        zoomTime -= Time::delta();
        back = (CharacterManager::xDistMax - minDist) * zoomMod;
    } else if (!inPrelude()) {
        zoomTime = 0;
        // Sideways distance counts only beyond 15, but height counts in full: gaps of 25 and 4
        // give 14, and so a target of 57.
        back = std::max(0.f, std::abs(char1->x() - char2->x()) - minDist) + std::abs(char1->z() - char2->z());
    }
    Utility::LerpApproach(yPos, yPosMin + cameraBackMod * back, yPosLerpRate);
}

}  // namespace lirrow
