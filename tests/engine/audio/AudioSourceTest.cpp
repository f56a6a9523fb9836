/*
 * Checks when an audio source sounds, how loud it is and when it falls silent. The source is
 * driven through its own calls, while an Ear records the voices that were begun and those still
 * sounding. Clip lengths come from a replaced measuring function, so no sound files are needed.
 */
#include "support/Ear.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class Source : public EngineTest {
protected:
    Source() {
        // Every clip is two seconds long except "lost", whose empty result stands for a clip that
        // cannot be found.
        Audio::measureClip = [](const std::string& name) { return name == "lost" ? std::nullopt : std::optional(2.f); };
    }

    Ear ear;
    AudioSource& source = place("Source").add<AudioSource>("two seconds");
};

TEST_F(Source, FollowsRealTimeAndPitchToTheEndOfItsClip) {
    Time::setScale(0.1f);
    source.pitch = 2;
    source.play();
    runFor(0.5f);
    // Half a real second at pitch 2 is one second of the clip. If the time scale of 0.1 counted,
    // it would be only 0.1.
    EXPECT_NEAR(source.time(), 1, 0.05);
    // 1.1 seconds at pitch 2 make 2.2, which is past the clip's end at 2.
    runFor(0.6f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(ear.sounding.empty());
}

TEST_F(Source, LoopsAsOneVoiceAndIsHeldByAPausedListener) {
    source.loops = true;
    source.play();
    runFor(4.5f);
    Listener::paused = true;
    runFor(1);
    EXPECT_TRUE(source.isPlaying());
    // 4.5 seconds are two rounds of the clip and 0.5 more. The paused second adds nothing, though
    // the source still counts as playing.
    EXPECT_NEAR(source.time(), 0.5, 0.03);
    // Looping must not begin a new voice each round.
    EXPECT_EQ(ear.begun.size(), 1u);
}

TEST_F(Source, OneShotsOverlapFollowItsVolumeAndStopWithIt) {
    source.playOnce("shot", 0.5f);
    source.play();
    source.play();
    source.setVolume(0.4f);
    run();
    // Calling play() twice leaves one voice, and the single shot has its own, which makes two.
    ASSERT_EQ(ear.sounding.size(), 2u);
    // The shot's own 0.5 times the source's 0.4, although the volume was changed after the shot
    // began.
    EXPECT_FLOAT_EQ(ear.sounding[0].gain, 0.2f);
    source.stop();
    run();
    EXPECT_TRUE(ear.sounding.empty());
}

TEST_F(Source, SoundsOnlyWhileLiveAndWhileItKeepsItsClip) {
    source.playsOnEnable = true;
    run();
    EXPECT_TRUE(source.isPlaying());
    source.object().setActive(false);
    // Playing on an inactive object has no effect. The sound after reactivation comes from
    // playsOnEnable.
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.object().setActive(true);
    EXPECT_TRUE(source.isPlaying());
    source.clip = "another";
    EXPECT_FALSE(source.isPlaying());

    source.play();
    source.object().destroy();
    run(2);
    EXPECT_TRUE(ear.sounding.empty());
}

TEST_F(Source, AMissingClipIsOneErrorThatNamesIt) {
    expectedErrors = 1;
    source.clip = "lost";
    run();
    // The name is logged once, and the later play() must not add a second error.
    EXPECT_EQ(logged("lost.ogg"), 1);
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace lirrow
