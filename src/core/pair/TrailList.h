#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector.h"

namespace lirrow {

/// A star's wake, as points that age. In the speeding run it draws the other star along.
class TrailList {
public:
    struct TrailParticle {
        Vec3 pos;
        float t;  ///< seconds left
    };

    static std::array<TrailList, 2> instances;
    std::vector<TrailParticle> trailPos;  ///< oldest first

    static void Initialize();
    void AddTrailPos(Vec3 pos);
    /// Lays points up to where the star now is.
    void extendTo(Vec3 star);
    void age();
    /// New points outlive the visible trail by a second.
    void SetLifetime(float t);
    /// Of the drafting speed of a star at that place.
    float GetAcceleration(Vec3 charPos) const;

private:
    float trailLifeTime = 1;
};

}  // namespace lirrow
