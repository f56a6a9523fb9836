/*
 * Turns live particles into coloured quads in the eye's space. For each particle, `draw` finds the
 * centre and streak, drops it if the view can't see it, and hands the projected rectangle to the
 * painter. Particles in world space go straight to the eye; the others pass through the object's
 * frame first, which is why they follow it.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/pipeline/Painter.h"

namespace lirrow {
namespace {

/// A particle's rectangle in the eye's space: a turned square, or one drawn out along its streak.
Patch rectangleOf(Vec3 center, float size, float angle, Vec2 streak) {
    // A streak overrides the angle. With size 2 and streak (3, 4), the heading is (0.6, 0.8),
    // `across` is 7 long and `up` stays 2.
    const float extra = streak.length();
    Vec2 heading{1, 0};
    if (extra > 0) {
        heading = streak / extra;
    } else if (angle != 0) {
        heading = {std::cos(toRadians(angle)), std::sin(toRadians(angle))};
    }
    const Vec3 across = Vec3{heading.x, heading.y, 0} * (size + extra), up = Vec3{-heading.y, heading.x, 0} * size;
    return {center - (across + up) / 2, across, up};
}

}  // namespace

/// Particles are culled one by one, which costs no more than finding a box round them.
Bounds ParticleSystem::bounds() const {
    constexpr float everywhere = 1e9f;
    return particles_.empty() ? Bounds{} : Bounds{object().position(), Vec3::all(everywhere)};
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    // `bear` and `moveParticles` keep only particles younger than their lifetime, so the fraction
    // stays below 1.
    return sizeOverLife.empty() ? particle.size : particle.size * sizeOverLife(particle.age / particle.lifetime);
}

void ParticleSystem::draw(Painter& painter, const View& view) const {
    const Brush brush = painter.brush(material);
    const Object::Frame& frame = object().world();
    const Vec3 emitter = view.toEye(frame.position);
    // In world space `bear` has already put the object's scale into the size; applying it here too
    // would count it twice.
    const float scale = inWorldSpace ? 1 : sizeScale();
    const auto turnToEye = [&](Vec3 step) { return view.turnToEye(inWorldSpace ? step : frame.stretch(step)); };
    for (const Particle& particle : particles_) {
        const Vec3 center = inWorldSpace ? view.toEye(particle.position) : emitter + turnToEye(particle.position);
        const Vec3 streak = stretch > 0 ? turnToEye(particle.velocity * stretch) : Vec3{};
        const float size = sizeOf(particle) * scale;
        // The box grows by the streak on each axis, so a long particle isn't dropped on account of
        // its centre alone.
        if (!view.sees({center, {size + std::abs(streak.x), size + std::abs(streak.y), 0}})) continue;
        const Color color =
            colorOverLife.empty() ? particle.color : particle.color * colorOverLife(particle.age / particle.lifetime);
        painter.quad(brush, view.project(rectangleOf(center, size, particle.angle, {streak.x, streak.y})), color);
    }
}

}  // namespace lirrow
