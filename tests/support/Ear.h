#pragma once

#include <vector>

#include "engine/audio/Audio.h"

namespace lirrow {

/// Stands in for the speakers for as long as it lives, and notes what they are told.
struct Ear : AudioOutput {
    Ear() { Audio::output = this; }
    ~Ear() override { Audio::output = nullptr; }

    void present(std::span<const Voice> voices, float masterGain, bool /*paused*/) override {
        for (const Voice& voice : voices) {
            if (begun.empty() || voice.id > begun.back().id) begun.push_back(voice);
        }
        sounding.assign(voices.begin(), voices.end());
        master = masterGain;
    }

    std::vector<Voice> sounding;  ///< in the last frame
    std::vector<Voice> begun;     ///< ever, in order
    float master = 1;
};

}  // namespace lirrow
