/*
 * Streams a voice's clip from disk through a queue of short OpenAL buffers. While the voice lives,
 * follow copies its gain and pitch, frees the blocks already heard, and then tops up a playing
 * source or reloads one that is new or ran dry. It does not start the source: a true result leaves
 * that to the caller. After the voice has ended, fadeAway lowers the last gain that follow stored.
 */
#include "backends/openal/Stream.h"

#include <AL/alext.h>

#include "engine/system/Time.h"

namespace lirrow {

Stream::Stream(const Voice& voice) : file_(SoundFile::ofClip(voice.clip.name())) {
    if (file_) alGenSources(1, &source_);  // stays 0, and silent, when the device has no source left
    if (source_) alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Stream::~Stream() {
    if (!source_) return;
    // Stopping marks the whole queue as processed, so the next call can unqueue and delete all of
    // it.
    alSourceStop(source_);
    dropPlayedBlocks();
    alDeleteSources(1, &source_);
}

bool Stream::follow(const Voice& voice) {
    if (!source_) return false;
    gain_ = voice.gain;
    alSourcef(source_, AL_GAIN, gain_);
    alSourcef(source_, AL_PITCH, voice.pitch);

    const ALint state = ask(AL_SOURCE_STATE);
    if (state == AL_PAUSED) return true;
    if (decodedAll_ && state != AL_INITIAL) return false;
    dropPlayedBlocks();
    if (state == AL_PLAYING) {
        if (ask(AL_BUFFERS_QUEUED) < blocksAhead) queueBlock(voice.loops, /*fadesIn=*/false);
        return false;
    }
    loadFrom(voice);
    return true;
}

bool Stream::fadeAway() {
    if (!source_ || gain_ == 0) return true;
    secondsFading_ += Time::realDelta();
    // The second half is silent, so that the mixer has ramped down before the source goes.
    alSourcef(source_, AL_GAIN, lerp(gain_, 0, 2 * secondsFading_ / fadeAwaySeconds));
    // Judged by the time before this frame, so one long frame cannot end the fade at once: with
    // frames of 0.2 s the first call compares 0 with 0.1, the second 0.2.
    return secondsFading_ - Time::realDelta() >= fadeAwaySeconds;
}

ALint Stream::ask(ALenum what) const {
    ALint answer = 0;
    alGetSourcei(source_, what, &answer);
    return answer;
}

void Stream::dropPlayedBlocks() {
    for (ALint played = ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

/// Going by the engine's clock brings layers that ran dry back in step.
void Stream::loadFrom(const Voice& voice) {
    sf_seek(file_.handle(), std::llround(voice.position * file_.info().samplerate), SEEK_SET);
    const bool beginsMidSound = voice.loops || voice.position > 0;
    for (int block = 0; block < blocksAtStart; ++block) queueBlock(voice.loops, beginsMidSound && block == 0);
}

void Stream::queueBlock(bool loops, bool fadesIn) {
    // Shared by all streams to reuse its memory, which works because alBufferData copies the
    // samples before it returns.
    static std::vector<float> block;
    const int channels = file_.info().channels;
    block.resize(static_cast<std::size_t>(blockFrames) * channels);
    const sf_count_t frames = decode(block, loops);
    // A short block means the end of the file. A sound of exactly 16384 frames fills two blocks,
    // and the third, empty one sets the flag without queueing a buffer.
    decodedAll_ = frames < blockFrames;
    if (frames == 0) return;
    for (int frame = 0; fadesIn && frame < fadeInFrames; ++frame) {
        const float gain = progress(0, fadeInFrames, frame);
        for (int channel = 0; channel < channels; ++channel) block[frame * channels + channel] *= gain;
    }

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, block.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(float)), file_.info().samplerate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

/// A loop's end and its start share a block, so there is no gap between them.
sf_count_t Stream::decode(std::span<float> block, bool loops) {
    sf_count_t frames = sf_readf_float(file_.handle(), block.data(), blockFrames);
    while (loops && frames < blockFrames && sf_seek(file_.handle(), 0, SEEK_SET) == 0) {
        const sf_count_t more =
            sf_readf_float(file_.handle(), &block[frames * file_.info().channels], blockFrames - frames);
        // Without this, a file that yields no frames would be rewound forever.
        if (more == 0) break;
        frames += more;
    }
    return frames;
}

}  // namespace lirrow
