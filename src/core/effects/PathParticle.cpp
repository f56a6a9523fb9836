/*
 * Steers particles along a Bezier curve by turning their velocities, not by placing them. Each
 * frame the control points go to world space and lose their height, and a particle's age and speed
 * tell how far along the curve its tangent is taken.
 */
#include "core/effects/PathParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"

namespace lirrow {

Bezier::Bezier(std::vector<Vec2> controlPoints) : points(std::move(controlPoints)) {
    if (points.size() < 2) throw ScriptError("a Bezier curve needs two control points");
    // The length is summed from short straight chords, so on a bend it comes out slightly under
    // the true one.
    Vec2 last = begin();
    for (float t = 0.01f; t < 1; t += 0.01f) {
        const Vec2 next = Curve(t);
        _length += (next - last).length();
        last = next;
    }
}

Vec2 Bezier::Curve(float t) const {
    Reduce(t, 1);
    return buf[0];
}

Vec2 Bezier::Derivative(float t) const {
    Reduce(t, 2);
    return buf[1] - buf[0];
}

void Bezier::Reduce(float t, std::size_t left) const {
    buf = points;
    // Three points reduced to one take two passes: two blends, then one. `left` must be at least
    // 1, or the unsigned count would wrap below zero and the loop would not end.
    for (std::size_t count = buf.size() - 1; count >= left; --count) {
        for (std::size_t k = 0; k < count; ++k) buf[k] = buf[k] * (1 - t) + buf[k + 1] * t;
    }
}

std::vector<Vec3> PathParticle::worldPoints() const {
    std::vector<Vec3> placed;
    for (const Vec3 point : points) placed.push_back(object().toWorld(point));
    return placed;
}

Bezier PathParticle::WorldCurve() const {
    std::vector<Vec2> flat;
    for (const Vec3 point : worldPoints()) flat.emplace_back(point.x, point.z);
    return Bezier(std::move(flat));
}

void PathParticle::onFrame() {
    const Bezier curve = WorldCurve();
    const float way = curve.length() * object().localScale().x;
    const auto particles = object().get<ParticleSystem>().particles();
    // Particles beyond the buffer length keep the velocity they have.
    for (Particle& particle : particles.first(std::min(particles.size(), BUFFER_LEN))) {
        const float speed = particle.velocity.length();
        // At speed 5, age 2 and a way of 20 the tangent is taken at 0.5.
        const Vec2 tangent = curve.Derivative(speed * particle.age / way);
        particle.velocity = Vec3{tangent.x, 0, tangent.y}.normalized() * speed;
    }
}

void PathParticle::onDrawOutlines() {
    constexpr float pieces = 25;
    const Bezier curve = WorldCurve();
    for (float piece = 0; piece < pieces; ++piece) {
        const Vec2 from = curve.Curve(piece / pieces), to = curve.Curve((piece + 1) / pieces);
        Outlines::line({from.x, object().y(), from.y}, {to.x, object().y(), to.y}, white);
    }
}

}  // namespace lirrow
