#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Switches its object's audio source off whenever that is not playing.
class SoundAutoOff : public Behaviour {
    void onFrame() override {
        auto& source = object().get<AudioSource>();
        if (!source.isPlaying()) source.setEnabled(false);
    }
};

}  // namespace lirrow
