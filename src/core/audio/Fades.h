#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/system/Time.h"

// One frame's step of a fade, in game time. `fadeSpeed` is the seconds that a fade over the whole range would take.
// The last step may carry the volume a little past `fadeVolume`.

namespace lirrow {

inline void fadeUp(AudioSource& source, float fadeVolume, float fadeSpeed) {
    if (source.volume() < fadeVolume) source.setVolume(source.volume() + Time::delta() / fadeSpeed);
}

inline void fadeDown(AudioSource& source, float fadeVolume, float fadeSpeed, bool stopsWhenSilent = false) {
    if (source.volume() > fadeVolume) source.setVolume(source.volume() - Time::delta() / fadeSpeed);
    if (stopsWhenSilent && source.volume() <= 0) source.stop();
}

}  // namespace lirrow
