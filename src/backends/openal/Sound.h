#pragma once

#include <filesystem>

namespace lirrow {

/// Lets the engine measure the clips in the asset folder. It needs that even when nothing is heard.
void installClips();

/// Plays on the default sound device. With none it warns and gives false, and the game goes on in silence.
bool openSpeakers();
/// Mixes what a player would hear into a file, a frame's real time with every frame.
void recordTo(std::filesystem::path wav);
/// Ends either of the two.
void closeSound();

}  // namespace lirrow
