/*
 * Runs the life of particles: `advanceAll` steps each system that plays or still has live
 * particles, `advance` first moves the old ones and then lets `runEmitter` bear new ones. Births
 * come from a rate over time, from the distance travelled and from bursts on the clock, and all of
 * them go through `bear`, which enforces `maxParticles`. Births due between two frames are placed
 * back along the way and aged to match, so that the stream looks even at any frame rate.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/math/Random.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

/// An emitter that moves farther in one frame was put somewhere else, and leaves nothing along the way.
constexpr float longestStride = 30;

// A value of 4 with a spread of 0.25 gives between 3 and 4. Without a spread no random number is
// drawn.
float lessBy(float value, float spread) { return spread == 0 ? value : value * (1 - spread * Random::looks.value()); }

Vec2 randomHeading() {
    const float angle = Random::looks.between(0, 2 * pi);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void ParticleSystem::play() {
    // Only noted here; the warm-up itself runs in the next `advance`, and not at all if particles
    // are still alive.
    warmsUp_ = prewarm && particles_.empty();
    playing_ = true;
    clock_ = 0;
    // Forgetting the position keeps a move made before playing from counting as way to emit along.
    lastPosition_.reset();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) bear({}, 0);
}

void ParticleSystem::advanceAll() {
    const float seconds = Time::delta();
    systems_.forEach([&](ParticleSystem& system) {
        // A stopped system goes on until its last particle has died.
        if (system.playing_ || !system.particles_.empty()) system.advance(seconds * system.playbackSpeed);
    });
}

int ParticleSystem::totalCount() {
    int total = 0;
    systems_.forEach([&](const ParticleSystem& system) { total += system.particleCount(); });
    return total;
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    systems_.join(*this, systemSeat_);
    if (playsOnEnable) play();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    systems_.leave(systemSeat_);
    stop();
    clear();
}

void ParticleSystem::advance(float seconds) {
    if (std::exchange(warmsUp_, false)) warmUp();
    const Vec3 position = object().position();
    const Vec3 way = position - lastPosition_.value_or(position);
    // Stored even when no time passes, so that a move made during a pause leaves no trail
    // afterwards.
    lastPosition_ = position;
    if (seconds <= 0) return;
    // Moves before bearing: newborn particles already carry their part of this frame, and moving
    // them again would count it twice.
    moveParticles(seconds);
    if (playing_) runEmitter(seconds, way.lengthSquared() < longestStride * longestStride ? way : Vec3{});
}

// Plays one lifetime in 24 steps, enough for a looping system to fill up. One that doesn't loop
// gets at most half its duration: with a lifetime of 4 and a duration of 5, 2.5 seconds. The
// emitter is taken to have stood still.
void ParticleSystem::warmUp() {
    constexpr int steps = 24;
    const float step = (loops ? startLifetime : std::min(startLifetime, duration / 2)) / steps;
    for (int i = 0; i < steps && playing_; ++i) {
        moveParticles(step);
        runEmitter(step, {});
    }
}

void ParticleSystem::moveParticles(float seconds) {
    // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The floor of 0 keeps a long step
    // from reversing it.
    const float kept = std::max(0.f, 1 - drag * seconds);
    const Vec3 gained = acceleration * seconds;
    Particle* end = particles_.data() + particles_.size();
    // A dead particle is overwritten by the last one and the pointer stays put, so the one moved
    // in is stepped too. This avoids shifting the rest, but doesn't keep their order.
    for (Particle* particle = particles_.data(); particle != end;) {
        particle->age += seconds;
        if (particle->age >= particle->lifetime) {
            *particle = *--end;
            continue;
        }
        particle->velocity = particle->velocity * kept + gained;
        particle->position += particle->velocity * seconds;
        particle->angle += particle->spin * seconds;
        ++particle;
    }
    particles_.resize(end - particles_.data());
}

void ParticleSystem::runEmitter(float seconds, Vec3 way) {
    // Must be read before `takeBursts` moves the clock on. A system that doesn't loop gets only
    // the time left before its end.
    const float playedFor = loops ? seconds : clamp(duration - clock_, 0, seconds);
    // Called even when not emitting, so the clock runs on and the bursts passed meanwhile are
    // lost, not saved up.
    const int burst = takeBursts(seconds);
    if (!emitting) return;
    emit(burst);
    const float due = std::max(0.f, rate * playedFor + ratePerUnit * way.length());
    owed_ += due;
    // With 0.3 owed and 2.5 due, 2.8 gives two births, and 0.8 is carried over. What exceeds
    // `maxParticles` is dropped below instead of piling up.
    const int births = std::min(static_cast<int>(owed_), maxParticles);
    for (int i = 0; i < births; ++i) {
        // How far back in the step the birth fell due: in that example 0.72 and 0.32 of it. Since
        // less than 1 is carried over, a `due` of 0 brings no births and so no division by it.
        const float shareSince = (owed_ - static_cast<float>(i + 1)) / due;
        bear(way * -shareSince, seconds * shareSince);
    }
    owed_ -= std::floor(owed_);
}

/// Runs the clock on, and returns the particles of the bursts that it passed.
int ParticleSystem::takeBursts(float seconds) {
    const float from = clock_, to = clock_ + seconds;
    const bool wraps = loops && duration > 0 && to >= duration;
    clock_ = wraps ? wrap(to, duration) : to;
    if (!loops && to > duration) playing_ = false;
    int count = 0;
    for (const Burst& burst : bursts) {
        // The start counts and the end doesn't, so a burst on the border of two steps fires once.
        // When the clock wraps from 4.8 to 0.2 in a loop of 5, this line takes a burst at 4.9 and
        // the next one a burst at 0.1.
        if (burst.time >= from && burst.time < to) count += burst.count;
        if (wraps && burst.time < clock_) count += burst.count;
    }
    return count;
}

void ParticleSystem::bear(Vec3 offset, float age) {
    if (particleCount() >= maxParticles) return;
    Particle particle = leaveShape();
    particle.velocity *= lessBy(startSpeed, speedSpread);
    particle.size = Random::looks.in(startSize);
    // Scale changes the position and size but not the speed, as the velocity is only rotated.
    // `offset` matters only here, since particles in the emitter's space move along with it.
    if (inWorldSpace) {
        particle.position = object().toWorld(particle.position) + offset;
        particle.velocity = object().rotation() * particle.velocity;
        particle.size *= sizeScale();
    }
    particle.velocity += startVelocity;
    particle.position += particle.velocity * age;
    particle.age = age;
    particle.lifetime = lessBy(startLifetime, lifetimeSpread);
    particle.angle = Random::looks.in(startAngle);
    particle.spin = Random::looks.in(spin);
    particle.color = startColor.withAlpha(lessBy(startColor.a, alphaSpread));
    // One that would have died before the end of this step is never stored.
    if (particle.age < particle.lifetime) particles_.push_back(particle);
}

/// A particle on the shape, in the emitter's space, that leaves it at a speed of 1.
Particle ParticleSystem::leaveShape() const {
    Dice& dice = Random::looks;
    switch (shape) {
        case Shape::Point: return {{}, dice.onSphere()};
        case Shape::Sphere: {
            const Vec3 inside = dice.inSphere();
            return {inside * radius, inside.normalized()};
        }
        case Shape::Disc:
        case Shape::Ring: {
            const Vec2 heading = randomHeading();
            const Vec3 outward{heading.x, 0, heading.y};
            // The root spreads particles evenly over the area: a quarter of them fall within half
            // the radius, which holds a quarter of the disc.
            return {outward * radius * (shape == Shape::Disc ? std::sqrt(dice.value()) : 1), outward};
        }
        case Shape::Box: return {scaled(box, Vec3{dice.value(), dice.value(), dice.value()} - Vec3::all(0.5f)), zAxis};
        case Shape::Cone: break;
    }
    const Vec2 heading = randomHeading();
    // One number sets both place and tilt, so particles leave straight from the middle and at the
    // full `coneAngle` from the edge.
    const float offCenter = std::sqrt(dice.value()), tilt = toRadians(coneAngle) * offCenter;
    const Vec3 outward{heading.x, heading.y, 0};
    return {outward * radius * offCenter, outward * std::sin(tilt) + zAxis * std::cos(tilt)};
}

float ParticleSystem::sizeScale() const {
    const auto& axes = object().world().axes;
    const float inPlane = std::min(axes[0].lengthSquared(), axes[2].lengthSquared()), across = axes[1].lengthSquared();
    // Scales of 2, 0.5 and 3 give 0.5; with a y of 0 they give 2, so a flattened object still
    // shows its particles.
    return std::sqrt(across > 0 ? std::min(inPlane, across) : inPlane);
}

}  // namespace lirrow
