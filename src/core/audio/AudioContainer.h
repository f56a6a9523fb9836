#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Plays the audio sources on and under its object, in order or shuffled.
class AudioContainer : public Behaviour {
public:
    std::vector<Ref<AudioSource>> mySounds;  ///< gathered at the start
    float volume = 1;                        ///< of the shuffled takes

    void PlayInOrder();
    /// Every take comes once in a round and never twice running, each a little off in pitch and volume.
    void PlayRandomWithoutRepeat();

private:
    void onStart() override;

    bool hasSounds() const;
    int drawUnused();

    std::vector<bool> isUsed;
    int currentNum = 0, lastOne = 0;
};

}  // namespace lirrow
