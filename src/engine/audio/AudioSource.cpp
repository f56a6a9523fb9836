/*
 * Keeps one list of everything that sounds, which the sources add to and remove from. Once a frame
 * the finished voices are dropped, the others take their source's present volume, pitch and
 * looping, and the whole list goes to the output. Positions then move on by real time, with or
 * without an output.
 */
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

/// A voice, and the source that steers it.
struct Playing {
    Voice voice;
    Ref<AudioSource> source;
    bool isOneShot = false;
    float volumeScale = 1;

    bool isOver() const {
        // Tested first, since the next line reads the source's clip. A one-shot ignores that clip,
        // because it plays one of its own.
        if (!source) return true;
        return voice.position >= voice.clip.length() || (!isOneShot && voice.clip != source->clip);
    }

    const Voice& followSource() {
        voice.gain = source->volume() * volumeScale;
        voice.pitch = source->pitch;
        voice.loops = source->loops && !isOneShot;
        return voice;
    }

    void advance(float seconds) {
        voice.position += seconds * voice.pitch;
        // A loop of 3 s that reaches 3.1 goes on at 0.1, so it never counts as over. The length
        // can't be 0 here, as canPlay() turns such clips away.
        if (voice.loops) voice.position = std::fmod(voice.position, voice.clip.length());
    }
};

std::vector<Playing> playing;

Voice newVoice(Clip clip) {
    static long lastId = 0;
    return {++lastId, clip};
}

/// The source's own clip, if that is playing.
Playing* ownPlaying(const AudioSource& source) {
    const auto found = std::ranges::find_if(
        playing, [&](const Playing& one) { return one.source.get() == &source && !one.isOneShot && !one.isOver(); });
    return found == playing.end() ? nullptr : &*found;
}

}  // namespace

void Audio::advance() {
    static std::vector<Voice> voices;
    std::erase_if(playing, std::mem_fn(&Playing::isOver));
    voices.clear();
    for (Playing& one : playing) voices.push_back(one.followSource());

    // The voices are presented before they move, so a new one is first heard from position 0.
    // Muting only sends a gain of 0, while a pause returns before any position changes.
    if (output) output->present(voices, Listener::muted ? 0 : clamp01(Listener::volume), Listener::paused);
    if (Listener::paused) return;
    for (Playing& one : playing) one.advance(Time::realDelta());
}

/// Asking for the length reports a missing file as soon as its scene loads.
void AudioSource::onCreate() { clip.length(); }

void AudioSource::onEnable() {
    if (playsOnEnable) play();
}

bool AudioSource::canPlay(Clip wanted) const { return enabled() && object().isActiveInScene() && wanted.length() > 0; }

void AudioSource::play() {
    if (!canPlay(clip)) return;
    // Only the source's own clip is replaced; its one-shots play on. The new voice gets a new id,
    // by which the output knows to begin again.
    std::erase_if(playing, [this](const Playing& one) { return one.source.get() == this && !one.isOneShot; });
    playing.push_back({newVoice(clip), this});
}

void AudioSource::playIfStopped() {
    if (!isPlaying()) play();
}

void AudioSource::playOnce(Clip shot, float volumeScale) {
    if (canPlay(shot)) playing.push_back({newVoice(shot), this, /*isOneShot=*/true, volumeScale});
}

void AudioSource::stop() {
    std::erase_if(playing, [this](const Playing& one) { return one.source.get() == this; });
}

bool AudioSource::isPlaying() const {
    // One-shots count too, so playIfStopped() does nothing while one of them still sounds.
    return std::ranges::any_of(playing,
                               [this](const Playing& one) { return one.source.get() == this && !one.isOver(); });
}

float AudioSource::time() const {
    const Playing* own = ownPlaying(*this);
    return own ? static_cast<float>(own->voice.position) : 0;
}

}  // namespace lirrow
