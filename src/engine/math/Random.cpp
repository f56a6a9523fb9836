/*
 * Draws whole numbers, points and directions from a dice's stream, and seeds the two shared
 * streams.
 */
#include "engine/math/Random.h"

namespace lirrow {

int Dice::whole(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>((next() >> 16) % static_cast<std::uint64_t>(high - low));
}

Vec3 Dice::inSphere() {
    while (true) {
        const Vec3 point{between(-1, 1), between(-1, 1), between(-1, 1)};
        // Rejecting the cube's corners keeps the points evenly spread, so the number of rolls used
        // varies.
        if (point.lengthSquared() <= 1) return point;
    }
}

Vec3 Dice::onSphere() {
    while (true) {
        const Vec3 direction = inSphere().normalized();
        if (direction != Vec3{}) return direction;
    }
}

void Random::seed(std::uint64_t seed) {
    play = Dice(seed);
    looks = Dice(~seed);
}

}  // namespace lirrow
