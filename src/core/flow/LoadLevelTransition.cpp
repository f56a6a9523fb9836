/*
 * Changes scenes in two steps: the wanted index waits in a static, which outlives the scene
 * change, until the transition scene starts and has released unused assets.
 */
#include "core/flow/LoadLevelTransition.h"

#include "engine/scene/Scenes.h"

namespace lirrow {

void LoadLevelTransition::LoadLevel(int _index) {
    levelIndex = _index;
    Scenes::load(LevelIndex::TRANSITION);
}

void LoadLevelTransition::onStart() { start(ReleaseAndLoad()); }

Routine LoadLevelTransition::ReleaseAndLoad() {
    co_await Scenes::releaseUnusedAssets();
    Scenes::load(levelIndex);
}

}  // namespace lirrow
