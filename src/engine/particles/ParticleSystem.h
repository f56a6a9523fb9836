#pragma once

#include <optional>
#include <span>

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"

namespace lirrow {

struct Particle {
    Vec3 position, velocity;  ///< in the world, or in the emitter's space
    float age = 0, lifetime = 1;
    float size = 1;
    float angle = 0, spin = 0;
    Color color = white;  ///< before `colorOverLife`
};

/// Emits, moves and draws particles that face the camera. Disabling it or deactivating its object clears them.
class ParticleSystem : public Renderer {
public:
    /// Where particles are born, scaled by the object, and which way they leave.
    enum class Shape {
        Point,   ///< in all directions
        Sphere,  ///< inside `radius`, outward
        Disc,    ///< inside `radius` in the x-z plane, outward
        Ring,    ///< on the edge of that disc, outward
        Box,     ///< inside `box`, along +z
        Cone,    ///< inside `radius` in the x-y plane, within `coneAngle` of +z
    };
    struct Burst {
        float time;
        int count;
    };

    // Emission
    bool playsOnEnable = true;
    bool loops = true;
    bool prewarm = false;  ///< begins as if it had long been playing
    float duration = 5;
    bool emitting = true;
    float rate = 10;        ///< per second, spread along the way that the object moved
    float ratePerUnit = 0;  ///< per unit of that way
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    float playbackSpeed = 1;

    Shape shape = Shape::Point;
    float radius = 1, coneAngle = 25;
    Vec3 box{1, 1, 1};
    bool inWorldSpace = true;  ///< or else the particles move, turn and scale with the object

    // At birth
    float startLifetime = 1;
    float lifetimeSpread = 0;  ///< a particle lives up to this share less than `startLifetime`
    float startSpeed = 0;
    float speedSpread = 0;  ///< likewise
    Range startSize = 1;    ///< scaled by the smallest of the object's scales, but for a y of 0
    Range startAngle = 0, spin = 0;
    Color startColor = white;
    float alphaSpread = 0;  ///< likewise
    Vec3 startVelocity;     ///< added to the shape's; like `acceleration`, in the space that the particles are in

    // Over life, from 0 to 1; an empty curve changes nothing
    Curve sizeOverLife;
    Gradient colorOverLife;
    Vec3 acceleration;
    float drag = 0;     ///< the share of its velocity lost per second
    float stretch = 0;  ///< above 0, a particle lies along its velocity and is longer by this many seconds of its way

    /// From the beginning; live particles stay.
    void play();
    /// No more births; live particles stay.
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    bool isPlaying() const { return playing_; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<Particle> particles() { return particles_; }

    /// For the engine.
    static void advanceAll();
    static int totalCount();

private:
    void onEnable() override;
    void onDisable() override;
    Bounds bounds() const override;
    void draw(Painter& painter, const View& view) const override;

    void advance(float seconds);
    void warmUp();
    void moveParticles(float seconds);
    void runEmitter(float seconds, Vec3 way);
    int takeBursts(float seconds);
    /// One that left `offset` from where the emitter is now, `age` seconds ago.
    void bear(Vec3 offset, float age);
    Particle leaveShape() const;
    float sizeScale() const;
    float sizeOf(const Particle& particle) const;

    static inline Roster<ParticleSystem> systems_;
    Seat systemSeat_;
    std::vector<Particle> particles_;
    bool playing_ = false, warmsUp_ = false;
    float clock_ = 0;  ///< within the present loop
    float owed_ = 0;   ///< the share of the next particle that is already due
    std::optional<Vec3> lastPosition_;
};

}  // namespace lirrow
