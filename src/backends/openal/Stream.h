#pragma once

#include <AL/al.h>

#include "backends/openal/SoundFile.h"
#include "engine/audio/Audio.h"

namespace lirrow {

/// Feeds one voice to an OpenAL source, decoding its file a little ahead of the ear.
class Stream {
public:
    explicit Stream(const Voice& voice);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    ALuint source() const { return source_; }

    /// Once a frame. True if the source is loaded and waits to be played: it is new, was paused, or ran dry.
    bool follow(const Voice& voice);
    /// Once a frame after the voice has ended, since stopping at once would click. True when it has fallen silent.
    bool fadeAway();

private:
    ALint ask(ALenum what) const;
    void dropPlayedBlocks();
    void loadFrom(const Voice& voice);
    void queueBlock(bool loops, bool fadesIn);
    sf_count_t decode(std::span<float> block, bool loops);

    // Two seconds ahead carry the music over the loading of a scene.
    static constexpr int blockFrames = 8192, blocksAtStart = 2, blocksAhead = 11;
    static constexpr int fadeInFrames = 2048;
    static constexpr float fadeAwaySeconds = 0.1f;

    SoundFile file_;
    ALuint source_ = 0;
    bool decodedAll_ = false;
    float gain_ = 0, secondsFading_ = 0;
};

}  // namespace lirrow
