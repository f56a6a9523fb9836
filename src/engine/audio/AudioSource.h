#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace lirrow {

/// A sound file, by a name such as "music/fly" or "sounds/thunder_1". Cheap to copy; a missing file is an error.
class Clip {
public:
    Clip() = default;
    Clip(std::string_view name);
    Clip(const char* name) : Clip(std::string_view(name)) {}
    Clip(const std::string& name) : Clip(std::string_view(name)) {}

    explicit operator bool() const { return index_ >= 0; }
    friend bool operator==(Clip, Clip) = default;

    const std::string& name() const;
    /// In seconds; 0 if the file can't be read.
    float length() const;
    /// Learns the length of every clip named so far, so that a scene's load pays for reading them and play doesn't.
    static void measureAll();

private:
    int index_ = -1;
};

/// Plays a clip. Its state follows real time, whether or not anything is heard. It stops when it stops being live.
class AudioSource : public Component {
public:
    explicit AudioSource(Clip clip = {}, float volume = 1) : clip(clip), volume_(clamp01(volume)) {}

    Clip clip;  ///< putting in another one stops the one that plays
    bool loops = false;
    bool playsOnEnable = false;
    float pitch = 1;

    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = clamp01(volume); }

    /// From the beginning.
    void play();
    /// A source that is playing is left alone.
    void playIfStopped();
    void stop();
    bool isPlaying() const;
    /// Plays a clip once, over whatever else this source plays. It follows the source's volume, and stops with it.
    void playOnce(Clip clip, float volumeScale = 1);

    /// The position in the clip, in seconds.
    float time() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { stop(); }

    bool canPlay(Clip wanted) const;

    float volume_;
};

/// The player's ears. Its settings outlive scenes.
struct Listener {
    static inline float volume = 1;
    static inline bool paused = false;  ///< holds every source where it is
    static inline bool muted = false;   ///< the sources play on unheard
};

}  // namespace lirrow
