/*
 * Ties objects to the camera each frame: one copies its x, the other keeps the x and z offset and
 * the height measured once at creation.
 */
#include "core/camera/FollowCamera.h"

#include "core/Utility.h"

namespace lirrow {

void FollowCamera::onFrame() { object().setX(Utility::CamTr()->x()); }

void FollowCamera_2::onCreate() {
    relativeX = object().x() - Utility::CamTr()->x();
    relativeZ = object().z() - Utility::CamTr()->z();
    originY = object().y();
}

void FollowCamera_2::onFrame() {
    const Vec3 camera = Utility::CamTr()->position();
    object().setPosition({camera.x + relativeX, originY, camera.z + relativeZ});
}

}  // namespace lirrow
