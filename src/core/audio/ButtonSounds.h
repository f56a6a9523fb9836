#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// What the pause menu's buttons sound like.
class InGameMenuSoundManager : public Behaviour, public OnePerScene<InGameMenuSoundManager> {
public:
    Ref<AudioSource> buttonSound;

    void PlayButtonSound() { buttonSound->play(); }
};

/// Sounds that a title's buttons play by number.
class TitleSoundManager : public Behaviour, public OnePerScene<TitleSoundManager> {
public:
    std::vector<Ref<AudioSource>> audioSources;

    void Play(int index) {
        if (index < 0 || index >= std::ssize(audioSources))
            return Log::warning("Audio source index out of Array length");
        audioSources[index]->play();
    }
};

}  // namespace lirrow
