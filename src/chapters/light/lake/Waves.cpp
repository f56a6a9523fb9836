/*
 * Lays ripples from pools around the camera. The pools are created before the routine starts,
 * because LayWave draws on them. The loop pauses 0.15 s on average and ends for good once the
 * stage has passed II.
 */
#include "chapters/light/lake/Waves.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "engine/animation/Animator.h"

namespace lirrow {

void WaveOnLake::onCreate() {
    PoolManager::instance().CreatePool(wavePrefab, singleWaves, object());
    PoolManager::instance().CreatePool(waveTriplePrefab, tripleWaves, object());
    start(WaveCreate());
}

Routine WaveOnLake::WaveCreate() {
    while (CharacterManager::gameStage <= CharacterManager::STAGE::II) {
        co_await seconds(Random::looks.between(0, 0.3f));
        LayWave();
    }
}

void WaveOnLake::LayWave() {
    const int y = Random::looks.whole(-49, 51);
    // The near water slopes down, so that it is seen even from its own level.
    const float z = -0.5f * static_cast<float>(std::max(y, 0)) - 1;
    const float x = Utility::CamTr()->x() + static_cast<float>(Random::looks.whole(-80, 80));
    Object& wave = PoolManager::instance().ReuseObject(wavePrefab, {x, y, z}, wavePrefab.rotation());
    wave.setLocalScale(Random::looks.between(0.2f, 1));
}

void WaveObject::OnObjectReuse() { object().get<Animator>().setTrigger("Reset"); }

void WaveObject::CreateSingleWave() {
    // These ripples come from the same pool as the scattered ones, so both share its singleWaves
    // objects.
    const Template& singleWavePrefab = WaveOnLake::instance().wavePrefab;
    PoolManager::instance().ReuseObject(singleWavePrefab, object().position(), singleWavePrefab.rotation());
}

}  // namespace lirrow
