/*
 * Keeps a trail of ageing points for each star and tells how strongly it speeds up a star flying
 * through it. The caller sets the lifetime, ages the points, extends the trail and then asks for
 * the acceleration.
 */
#include "core/pair/TrailList.h"

#include "core/pair/CharacterManager.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

constexpr float Z_DELTA = 5, X_RANGE = 10;  ///< a point draws what is this far behind it, and this far beside
constexpr float AC_SET = 30, DE_SET = 10, DE_INTO_LV_V = 60;

}  // namespace

std::array<TrailList, 2> TrailList::instances;

void TrailList::Initialize() { instances = {}; }

void TrailList::AddTrailPos(Vec3 pos) { trailPos.push_back({pos, trailLifeTime}); }

void TrailList::extendTo(Vec3 star) {
    // Points go up in even steps, however far the star moved in a frame: with the last at 10 and
    // the star at 22, new ones are laid at 15 and 20. A falling star adds none.
    if (trailPos.empty()) return AddTrailPos(star);
    while (star.z > trailPos.back().pos.z + Z_DELTA) AddTrailPos({star.x, 0, trailPos.back().pos.z + Z_DELTA});
}

void TrailList::age() {
    for (TrailParticle& point : trailPos) point.t -= Time::delta();
    std::erase_if(trailPos, [](const TrailParticle& point) { return point.t < 0; });
}

// Affects points laid from now on; those already in the trail keep their remaining time.
void TrailList::SetLifetime(float t) { trailLifeTime = t + 1; }

float TrailList::GetAcceleration(Vec3 charPos) const {
    const auto draws = [charPos](const TrailParticle& point) {
        // A point at height 20 draws between 15 and 20, so neighbouring points cover the trail
        // without a gap except at the exact borders. Points do not add up, as one is enough for
        // the full acceleration.
        return std::abs(charPos.x - point.pos.x) < X_RANGE && point.pos.z - Z_DELTA < charPos.z &&
               charPos.z < point.pos.z;
    };
    switch (CharacterManager::gameStage) {
        case CharacterManager::STAGE::IV: return std::ranges::any_of(trailPos, draws) ? AC_SET : -DE_SET;
        case CharacterManager::STAGE::V: return -DE_INTO_LV_V;
        default: return -DE_SET;
    }
}

}  // namespace lirrow
