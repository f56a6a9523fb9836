#pragma once

namespace lirrow {

/// Tells the engine of every scene: the journey's nine in the order of `LevelIndex`, then the side scenes.
void defineScenes();

/// False for the scenes that are only loaded beside another, or passed through.
bool opensAlone(int sceneIndex);

}  // namespace lirrow
