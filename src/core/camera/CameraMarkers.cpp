/*
 * Gives the camera points that draw its focus and walls that push it back, and switches them with
 * the progress of the journey. Markers announce themselves on creation, and CameraManager then
 * asks each for its pull or push. The managers only set a marker's `active` flag; the marker
 * glides its own power toward that, so the focus does not jump.
 */
#include "core/camera/CameraMarkers.h"

#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"
#include "core/shared_state/Lights.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

void announceToCamera() {
    const auto camera = findTagged(Camera::mainTag);
    // Without a main camera, or without a CameraManager on it, this does nothing.
    if (const auto rig = camera ? camera->find<CameraManager>() : nullptr) rig->SetUpAttratorAndRepulsor();
}

Ref<CameraRepulsor> wallOf(const Object& parent, std::string_view side) {
    return parent.child(format("CameraRepulsor_{}", side)).get<CameraRepulsor>();
}

constexpr float attractorActivateSpeed = 0.1f, repulsorActivateSpeed = 0.3f;

}  // namespace

void CameraAttractor::onCreate() { announceToCamera(); }

void CameraAttractor::onStart() {
    // Taken once, so scaling the object later changes its drawn outline but not its reach.
    radius = std::abs(object().localScale().x);
    actualPowerMax = powerMax;
    if (radius == 0) Log::warning("radius cannot be 0 or less");
    if (object().tag() != tag) Log::warning("attractor isn't correctly tagged!");
}

void CameraAttractor::onFrame() { Utility::Approach(actualPowerMax, active ? powerMax : 0, attractorActivateSpeed); }

float CameraAttractor::AttractingPower() const {
    if (actualPowerMax == 0 || radius == 0) return 0;
    const float distance = Utility::Distance2D(CameraManager::defualtFocus, object().position());
    const float lockZone = radius * lockZoneRatio;
    if (distance >= radius) return 0;
    // With a radius of 10, a lock zone ratio of 0.2 and full power 1, the pull is 1 within a
    // distance of 2, 0.5 at 6 and 0 from 10 on. A ratio of 1 never reaches the division below,
    // since every distance has returned by then.
    if (distance < lockZone) return actualPowerMax;
    // Rounding must not make a pull at the rim negative, which would read as a bad attractor.
    return actualPowerMax * std::max(1 - (distance - lockZone) / (radius * (1 - lockZoneRatio)), 0.f);
}

void CameraAttractor::onDrawOutlines() {
    const Color gizmosColor{1, 1, 0, active ? 0.5 : 0.2};
    for (const float share : {1.f, lockZoneRatio}) {
        Outlines::circle(object().position(), object().localScale().x * share, gizmosColor);
    }
}

void CameraRepulsor::onCreate() { announceToCamera(); }

void CameraRepulsor::onStart() {
    // Also taken once: turning the wall later does not turn its push.
    directionVector = object().forward();
    if (distance(object().up(), yAxis) > 1e-4f) Log::warning("Repulsor eular x & z must be 0!");
    if (object().tag() != tag) Log::warning("CameraRepulsor isn't correctly tagged!");
}

void CameraRepulsor::onFrame() {
    Utility::Approach(actualLerpPower, active ? repulseLerpPower : 0, repulsorActivateSpeed);
}

Vec3 CameraRepulsor::RepulsingVector(Vec3 originPos) {
    // For an inactive object the power sinks here, on the camera's own calls, whatever `active`
    // says.
    if (!object().isActiveInScene()) Utility::Approach(actualLerpPower, 0, repulsorActivateSpeed);
    const float intrusion = dot(object().position() - originPos, directionVector);
    // A wall at x = 10 facing +x, with a power of 0.5, moves a focus at x = 7 by 1.5 to 8.5. A
    // focus in front of the wall is left alone. The wall acts as an endless plane; its scale only
    // shapes the outline.
    return std::max(intrusion, 0.f) * actualLerpPower * directionVector;
}

void CameraRepulsor::onDrawOutlines() {
    const Color gizmoColor{1, 0, 1, active ? 1 : 0.2};
    const Vec3 at = object().position(), across = object().right() * object().localScale().x;
    Outlines::line(at, at + object().forward() * object().localScale().z, gizmoColor);
    Outlines::circle(at, 0.25f, gizmoColor);
    Outlines::line(at - across, at + across, gizmoColor);
}

void Lv1RepulsorManager::onStart() {
    leftScript = wallOf(object(), "left");
    rightScript = wallOf(object(), "right");
}

void Lv1RepulsorManager::onFrame() {
    if (CharacterManager::gameStage < CharacterManager::STAGE::III) return;
    leftScript->active = rightScript->active = false;
    // The walls stay off from here on, so the check need not run again.
    setEnabled(false);
}

void Lv3RepulsorManager::onStart() {
    walls = {wallOf(object(), "top"), wallOf(object(), "bottom"), wallOf(object(), "left"), wallOf(object(), "right")};
}

void Lv3RepulsorManager::onFrame() {
    const bool inTheCity = CharacterManager::gameStage == CharacterManager::STAGE::III && !CityFinish::isFinished;
    // Set every frame, so these walls can come back, unlike those of Lv1RepulsorManager.
    for (const auto wall : walls) wall->active = inTheCity;
}

void TreeStarAttractorManager::onFrame() {
    if (!object().parent().get<TreeLight>().TreeStarActivated) return;
    object().get<CameraAttractor>().active = false;
    setEnabled(false);
}

void TreeSymbolAttractorManager::onFrame() {
    // Follows the node both ways: the pull returns if the node becomes DARK again.
    object().get<CameraAttractor>().active = object().parent().get<LightNode>().myState == LightNode::STATE::DARK;
}

}  // namespace lirrow
