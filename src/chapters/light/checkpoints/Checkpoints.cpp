/*
 * Compares star heights, on the z axis, with each checkpoint's own z and latches it open once. An
 * open CheckPointNew raises the shared CharacterManager::checkPointZPos, while the other two
 * classes move the floor minZPos and the ceiling maxZPos. New heights are merged with max and min,
 * so that a lower checkpoint opened later cannot pull a floor down.
 */
#include "chapters/light/checkpoints/Checkpoints.h"

#include "chapters/light/storm/Clouds.h"
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/pair/CharacterManager.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

void CheckPointNew::onStart() {
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
}

void CheckPointNew::onFrame() {
    const float z = object().z();
    // The lower of the two stars decides: with z at 500, both have to be above 410.
    if (selfActivating && !isActivated) isActivated = std::min(aTr->z(), bTr->z()) > z - activatingZoffSet;
    if (!isActivated) return;

    if (autoZoom && !hasZoomed) CameraManager::ZoomOut(zoomOutTime);
    // Set even without autoZoom, so switching that on later does not zoom for an old activation.
    hasZoomed = true;
    CharacterManager::checkPointZPos = std::max(CharacterManager::checkPointZPos, z);
}

void constellationCheckpoint::onStart() {
    minZPos = -infinity;
    conScript = conTr->get<wholeConstellationIgnite>();
    if (isSoftGating) object().child("Cloud_dark_huge").get<ClearDarkCloud>().clearable = true;
}

void constellationCheckpoint::onFrame() {
    const float z = object().z();
    if (isActivated) {
        minZPos = std::max(minZPos, z);
        return;
    }
    maxZPos = std::min(maxZPos, z);
    if (conScript->wholeIsIgnited || (isSoftGating && bTr->z() > z)) Open();
}

void constellationCheckpoint::Open() {
    // Written back for a soft gate that star B has merely passed: the constellation's onFrame then
    // takes itself as lit and hands the turn to the next one.
    isActivated = conScript->wholeIsIgnited = true;
    maxZPos = infinity;  // the checkpoints that are still closed lower it again
    for (const char* name : {"FloatingCloud", "StarSeaRising"})
        object().child(name).get<ParticleSystem>().emitting = true;
    CameraManager::ZoomOut(zoomOutTime);
    // A soft gate's cloud may have been burst, and be gone, long before.
    if (const auto cloud = object().findChild("Cloud_dark_huge")) cloud->get<ClearDarkCloud>().ClearCould();
}

void FloatingCheckPoint::onStart() { minZPos = -infinity; }

void FloatingCheckPoint::onFrame() {
    if (isActivated || bTr->z() <= object().z() - triggerZPosMod) return;
    isActivated = true;
    object().child("FloatingCloud").get<ParticleSystem>().emitting = true;
    CameraManager::ZoomOut(zoomOutTime);
    minZPos = std::max(minZPos, object().z());
}

}  // namespace lirrow
