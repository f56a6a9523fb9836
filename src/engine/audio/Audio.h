#pragma once

#include <functional>
#include <optional>

#include "engine/audio/AudioSource.h"

namespace lirrow {

/// One playing of a clip, as it is to be heard in this frame.
struct Voice {
    long id = 0;  ///< never used twice
    Clip clip;
    double position = 0;  ///< seconds into the clip
    float gain = 1, pitch = 1;
    bool loops = false;
};

/// Makes voices heard. It is told all of them every frame: one that is new begins, and one that is missing has ended.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void present(std::span<const Voice> voices, float masterGain, bool paused) = 0;
};

/// The engine's side of sound.
class Audio {
public:
    /// Once a frame: moves every source on by the real frame time, and makes it heard.
    static void advance();

    /// The length in seconds of the clip of that name, or nothing if it can't be read.
    static inline std::function<std::optional<float>(const std::string& name)> measureClip;
    /// Null for silence.
    static inline AudioOutput* output = nullptr;
};

}  // namespace lirrow
