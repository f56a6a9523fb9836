#include "backends/openal/Sound.h"
#include "backends/openal/SoundFile.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

constexpr int rate = 44100;

/// Plays steady tones through the real mixer, so that any gap or click shows as a jump between two samples.
class Mixing : public EngineTest {
protected:
    Mixing() {
        Application::settings.assetFolder = folder;
        recordTo(folder / "heard.ogg");
    }

    /// Half a second of 100 Hz. Files are told by their contents, so a WAV can stand in for a clip.
    AudioSource& playTone(const std::string& name, float amplitude) {
        const auto file = SoundFile::newStereoWav(folder / (name + ".ogg"), rate);
        for (int frame = 0; frame < rate / 2; ++frame) {
            const float sample = amplitude * std::cos(2 * pi * 100 * frame / rate), both[] = {sample, sample};
            sf_writef_float(file.handle(), both, 1);
        }
        auto& source = place(name).add<AudioSource>(name);
        source.loops = source.playsOnEnable = true;
        return source;
    }

    struct Heard {
        float seconds = 0, peak = 0, largestJump = 0;
    };
    static Heard listen(float from = 0) {
        closeSound();
        const auto file = SoundFile::ofClip("heard");
        Heard heard{static_cast<float>(file.info().frames) / rate};
        float frame[2], last = 0;
        for (int index = 0; sf_readf_float(file.handle(), frame, 1) == 1; ++index, last = frame[0]) {
            if (index < from * rate) continue;
            heard.peak = std::max(heard.peak, std::abs(frame[0]));
            heard.largestJump = std::max(heard.largestJump, std::abs(frame[0] - last));
        }
        return heard;
    }
};

TEST_F(Mixing, StartsLoopsTurnsDownAndStopsWithoutAClick) {
    AudioSource& tone = playTone("tone", 0.5f);
    runFor(3);
    tone.setVolume(0.3f);
    runFor(0.5f);
    tone.stop();
    runFor(0.5f);

    const Heard heard = listen();
    EXPECT_NEAR(heard.seconds, 4, 0.05);
    EXPECT_NEAR(heard.peak, 0.5, 0.02);
    EXPECT_LT(heard.largestJump, 0.02);
}

TEST_F(Mixing, LayersStayInStepThroughSilenceAndAPause) {
    playTone("tone", 0.5f);
    AudioSource& opposite = playTone("opposite", -0.5f);
    opposite.setVolume(0);
    runFor(1);
    Listener::paused = true;
    runFor(0.3f);
    Listener::paused = false;
    opposite.setVolume(1);
    runFor(2);
    EXPECT_LT(listen(/*from=*/1.5f).peak, 0.001);
}

TEST_F(Mixing, LimitsWhatWouldClip) {
    for (const char* name : {"first", "second", "third", "fourth"}) playTone(name, 0.9f);
    runFor(1);
    const Heard heard = listen(/*from=*/0.5f);
    EXPECT_GT(heard.peak, 0.5);
    EXPECT_LT(heard.largestJump, 0.02);  // a wave with its tops cut off would be three times as steep
}

}  // namespace
}  // namespace lirrow
