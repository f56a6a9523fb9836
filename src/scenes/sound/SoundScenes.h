#pragma once

#include "core/audio/AudioContainer.h"

namespace lirrow {

/// Silent until it is played.
AudioSource& addSound(Object& object, Clip clip, float volume = 1);
/// Loops whenever it is live.
AudioSource& addLoop(Object& object, Clip clip, float volume = 1);
/// A child with a child for each of the clips `takes`_1 to `takes`_`count`.
Object& addSoundGroup(Object& parent, std::string_view name, std::string_view takes, int count);
/// Such a group, with a player of its own.
AudioContainer& addSoundContainer(Object& parent, std::string_view name, std::string_view takes, int count);

/// The children that `MenuAudioManager` looks for.
void addTitleSounds(Object& manager);

/// The journey's sound effects and its music. Both need the stars and the marks of the main scene.
void addSoundBank(Object& root);
void addMusicDirector(Object& root);

}  // namespace lirrow
