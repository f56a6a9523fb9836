/*
 * Gives each sound name one entry in a shared table, of which a clip holds only the index. Equal
 * names therefore make equal clips, and a length is measured once for all of them.
 */
#include <deque>

#include "engine/audio/Audio.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

struct KnownClip {
    std::string name;
    std::optional<float> length;  ///< measured when first asked for
};

// Built on first use, so that even a clip made during static initialization finds it.
std::deque<KnownClip>& knownClips() {
    static std::deque<KnownClip> clips;
    return clips;
}

float measure(const std::string& name) {
    const auto length = Audio::measureClip ? Audio::measureClip(name) : std::nullopt;
    if (!length) Log::error(format("The sound file {}.ogg is missing or damaged", name));
    // The 0 is remembered like any other length, so a missing file is reported only once.
    return length.value_or(0);
}

}  // namespace

Clip::Clip(std::string_view name) {
    auto& clips = knownClips();
    // For an unknown name the search ends at the table's size, which is the index the new entry
    // then gets.
    index_ = static_cast<int>(std::ranges::find(clips, name, &KnownClip::name) - clips.begin());
    if (index_ == std::ssize(clips)) clips.push_back({std::string(name)});
}

const std::string& Clip::name() const {
    static const std::string none;
    return *this ? knownClips()[index_].name : none;
}

float Clip::length() const {
    if (!*this) return 0;
    KnownClip& known = knownClips()[index_];
    if (!known.length) known.length = measure(known.name);
    return *known.length;
}

void Clip::measureAll() {
    for (KnownClip& known : knownClips())
        if (!known.length) known.length = measure(known.name);
}

}  // namespace lirrow
