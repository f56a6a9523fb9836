/*
 * Opens a clip of the asset folder for reading, or a 16-bit stereo WAV for writing, and closes the
 * file along with the object.
 */
#pragma once

#include <filesystem>
#include <memory>

#include <sndfile.h>

#include "engine/system/Application.h"

namespace lirrow {

/// An open sound file; false if it could not be opened.
class SoundFile {
public:
    static SoundFile ofClip(const std::string& name) {
        return {Application::settings.assetFolder / (name + ".ogg"), SFM_READ, {}};
    }
    static SoundFile newStereoWav(const std::filesystem::path& file, int rate) {
        return {file, SFM_WRITE, {.samplerate = rate, .channels = 2, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16}};
    }

    explicit operator bool() const { return handle_ != nullptr; }
    SNDFILE* handle() const { return handle_.get(); }
    const SF_INFO& info() const { return info_; }

private:
    SoundFile(const std::filesystem::path& file, int mode, SF_INFO info)
        : info_(info), handle_(sf_open(file.c_str(), mode, &info_), sf_close) {}

    // Must stay declared before handle_: members are initialised in this order, and sf_open writes
    // the rate and channels it read into info_, which a later copy would overwrite.
    SF_INFO info_;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle_;
};

}  // namespace lirrow
