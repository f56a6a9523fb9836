/*
 * Decides whether a stone still hurts and breaks, and supplies the sound, dust and fading of its
 * end. Pools come first: createDustPools sets one up for each dust template present, and throwDust
 * later draws its puffs from PoolManager with the same templates. DustParticle then restarts the
 * particles of a puff that is reused.
 */
#include "chapters/late/meteors/Stone.h"

#include "chapters/late/meteors/RandomSprite.h"
#include "core/audio/NewSoundManager.h"
#include "core/pair/CharacterManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace lirrow {

float Stone::bTrBreakingPosZ() {
    // Zero means that the height has not been looked up yet; after that the stored value serves
    // all stones, even if the point moves.
    if (_bTrBreakingPosZ == 0) _bTrBreakingPosZ = getObject("bTrBreakingPoint").z();
    return _bTrBreakingPosZ;
}

bool Stone::isHarmless() {
    return CharacterManager::gameStage == CharacterManager::STAGE::END ||
           CharacterManager::Lv6Stage == CharacterManager::LV6STAGE::DEATH;
}

bool Stone::breaksOn(const Object& starB) { return isHarmless() || starB.z() > bTrBreakingPosZ(); }

// A draw of 4 at intensity 1.5 gives 6 crumbles, while a low intensity can round down to none.
int Stone::crumbleCount(float intensity) { return roundToInt(Random::play.whole(3, 8) * intensity); }

Vec3 Stone::scatteredAround(Vec3 point, float range) {
    return point + Vec3{Random::play.between(-range, range), 0, Random::play.between(-range, range)};
}

void Stone::playStrike() { NewSoundManager::instance().PlayLv5Sounds(0); }

void Stone::createDustPools(const Template& shreds) const {
    for (const Template& dust : {destroyDustParTr, shreds}) {
        if (dust) PoolManager::instance().CreatePool(dust, dustPoolSize);
    }
}

void Stone::throwDust(const Template& shreds, Vec3 at, Vec3 scale) const {
    for (const Template& dust : {destroyDustParTr, shreds}) {
        if (!dust) continue;
        // When the pool hands out nothing, the puff is skipped and the stone breaks without it.
        if (const auto puff = PoolManager::instance().ReuseObject(dust, at)) puff->setLocalScale(scale);
    }
}

void Stone::fadeAway(const Object& stone) {
    // Dividing by the time scale offsets slow motion: at half speed the rate is 6 instead of 3.
    stone.child("SpriteContainer").get<RandomSprite>().Fade(3 / Time::scale());
}

void Stone::setTouchable(const Object& stone, bool touchable) {
    if (const auto collider = stone.find<Collider>()) collider->setEnabled(touchable);
}

void DustParticle::OnObjectReuse() { object().getInChildren<ParticleSystem>().play(); }

}  // namespace lirrow
