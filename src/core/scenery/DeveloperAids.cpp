/*
 * Lets a key pause and resume a particle system, and draws outlines that show an object's reach,
 * direction or scale.
 */
#include "core/scenery/DeveloperAids.h"

#include "core/Utility.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"

namespace lirrow {

void ParticleTest::onFrame() {
    constexpr float runningSpeed = 3, changePerSecond = 10;
    if (Input::wentDown(Key::P)) isPaused = !isPaused;
    // The key changes only the target; the speed itself is kept between frames, so the particles
    // slow down gradually instead of stopping dead.
    Utility::Approach(playbackSpeed, isPaused ? 0 : runningSpeed, changePerSecond);
    object().get<ParticleSystem>().playbackSpeed = playbackSpeed;
}

void DrawGizmos::onDrawOutlines() {
    const Vec3 centre = object().position();
    Outlines::circle(centre, size, sphereColor);
    Outlines::line(centre, centre + object().forward() * size, rayColor);
}

void DrawGizmosCube::onDrawOutlines() {
    const Vec3 scale = object().localScale();
    // The box is flat, so the y scale plays no part.
    Outlines::box(object().position(), {scale.x, scale.z}, color);
}

}  // namespace lirrow
