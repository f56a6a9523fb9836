/*
 * Connects the engine's voices to OpenAL, to be heard or recorded. `openSpeakers` and `recordTo`
 * close what was open and pass a new mixer to `use`, which keeps it in the one global and points
 * `Audio::output` at it. With each `present`, the mixer matches its streams to the voices by id,
 * then starts or pauses them in one batch. A `Recorder` goes on to render that frame's share of
 * sound into its file.
 */
#define AL_ALEXT_PROTOTYPES
#include "backends/openal/Sound.h"

#include <map>

#include <AL/alext.h>

#include "backends/openal/Stream.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

constexpr int mixRate = 44100;

/// Keeps a stream for every voice, on a device that it owns.
class Mixer : public AudioOutput {
public:
    Mixer(ALCdevice* device, std::vector<ALCint> settings) : device_(device) {
        // The list is pairs of key and value closed by a 0, so a derived class passes its own
        // pairs without the 0.
        settings.insert(settings.end(), {ALC_FREQUENCY, mixRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT,
                                         ALC_FALSE, ALC_STEREO_SOURCES, 128, 0});
        if (device_) context_ = alcCreateContext(device_, settings.data());
        if (context_) alcMakeContextCurrent(context_);
    }

    ~Mixer() override {
        // The streams go first, while their context is still current; a context must be let go
        // before it is destroyed, and the device closes last.
        streams_.clear();
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        if (device_) alcCloseDevice(device_);
    }

    bool isOpen() const { return context_ != nullptr; }

    void present(std::span<const Voice> voices, float masterGain, bool paused) override {
        alListenerf(AL_GAIN, masterGain);
        dropEnded(voices);
        paused ? pause() : play(voices);
    }

protected:
    ALCdevice* device() const { return device_; }

private:
    void dropEnded(std::span<const Voice> voices) {
        for (auto entry = streams_.begin(); entry != streams_.end();) {
            const bool ended = std::ranges::find(voices, entry->first, &Voice::id) == voices.end();
            // `fadeAway` is asked only of streams whose voice is gone, and the stream stays until
            // it gives true, which may take several calls.
            entry = ended && entry->second.fadeAway() ? streams_.erase(entry) : std::next(entry);
        }
    }

    /// Sources that are started by one call begin on the same sample.
    void play(std::span<const Voice> voices) {
        batch_.clear();
        for (const Voice& voice : voices) {
            // A stream is built only for an id not seen before; a known voice keeps the one it
            // has.
            Stream& stream = streams_.try_emplace(voice.id, voice).first->second;
            if (stream.follow(voice)) batch_.push_back(stream.source());
        }
        alSourcePlayv(static_cast<ALsizei>(batch_.size()), batch_.data());
    }

    void pause() {
        batch_.clear();
        // Goes through the streams rather than the voices, so those still fading are paused too. A
        // stream whose source is 0 is left out, as OpenAL rejects a batch that holds an invalid
        // name.
        for (const auto& [id, stream] : streams_) {
            if (stream.source()) batch_.push_back(stream.source());
        }
        alSourcePausev(static_cast<ALsizei>(batch_.size()), batch_.data());
    }

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    std::map<long, Stream> streams_;
    std::vector<ALuint> batch_;
};

/// A mixer whose device is a file, and whose clock is the engine's.
class Recorder : public Mixer {
public:
    // A loopback device mixes only when asked to. Its format, stereo in 16 bits, has to match
    // `samples_` and the file.
    explicit Recorder(SoundFile wav)
        : Mixer(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT}),
          wav_(std::move(wav)) {}

    void present(std::span<const Voice> voices, float masterGain, bool paused) override {
        Mixer::present(voices, masterGain, paused);
        // The fraction is carried over so that the sound keeps pace with the frames. At 0.0101 s a
        // frame, 445.41 are due: 445 are written twice, and the third time 446.23 are due and 446
        // are written.
        framesDue_ += static_cast<double>(Time::realDelta()) * mixRate;
        const int frames = static_cast<int>(framesDue_);
        framesDue_ -= frames;
        samples_.resize(2 * static_cast<std::size_t>(frames));
        alcRenderSamplesSOFT(device(), samples_.data(), frames);
        if (sf_writef_short(wav_.handle(), samples_.data(), frames) < frames) Log::error("The recording is cut short");
    }

private:
    SoundFile wav_;
    double framesDue_ = 0;
    std::vector<short> samples_;
};

std::unique_ptr<Mixer> mixer;

bool use(std::unique_ptr<Mixer> opened) {
    // A mixer that did not open is dropped on return. The callers have closed the old one, so the
    // output is then null.
    if (opened->isOpen()) mixer = std::move(opened);
    Audio::output = mixer.get();
    return mixer != nullptr;
}

}  // namespace

void installClips() {
    Audio::measureClip = [](const std::string& name) -> std::optional<float> {
        const auto file = SoundFile::ofClip(name);
        // A file without a usable length gives no measure; otherwise 22,050 frames at 44,100 a
        // second make 0.5 seconds.
        if (!file || file.info().frames <= 0 || file.info().frames == SF_COUNT_MAX) return std::nullopt;
        return static_cast<float>(file.info().frames) / file.info().samplerate;
    };
}

bool openSpeakers() {
    closeSound();
    if (use(std::make_unique<Mixer>(alcOpenDevice(nullptr), std::vector<ALCint>{}))) return true;
    Log::warning("No sound device: the game plays on in silence");
    return false;
}

void recordTo(std::filesystem::path wav) {
    closeSound();
    auto file = SoundFile::newStereoWav(wav, mixRate);
    if (!file || !use(std::make_unique<Recorder>(std::move(file)))) {
        Log::error(format("The sound cannot be recorded to {}", wav.string()));
    }
}

void closeSound() {
    // Cleared before the mixer is destroyed, so that the engine is not left with a dangling
    // pointer. Closing twice does no harm.
    Audio::output = nullptr;
    mixer.reset();
}

}  // namespace lirrow
