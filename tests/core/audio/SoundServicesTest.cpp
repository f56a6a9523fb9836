/*
 * Plays sounds frame by frame and judges them by what an ear picks up: the voices begun, with
 * their clip, pitch and gain, and the master level. The container tests call a play method and
 * then run a frame, so that each call can be told apart in the list of voices. The master tests
 * set static values on FadeEffect, GameController and ListenerManager and let a ListenerManager
 * turn them into a level over the following frames.
 */
#include <set>

#include "core/audio/ButtonSounds.h"
#include "core/audio/ListenerManager.h"
#include "core/audio/SoundAutoOff.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/GameController.h"
#include "scenes/sound/SoundScenes.h"
#include "support/Ear.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class SoundServices : public EngineTest {
protected:
    AudioContainer& startContainer(int takes) {
        AudioContainer& container = addSoundContainer(root(), "Container", "sounds/magic", takes);
        run();
        return container;
    }

    Ear ear;
};

TEST_F(SoundServices, AShuffledTakeComesOnceARoundAndNeverTwiceRunning) {
    AudioContainer& container = startContainer(3);
    container.volume = 0.5f;
    for (int call = 0; call < 40; ++call, run()) container.PlayRandomWithoutRepeat();

    ASSERT_EQ(ear.begun.size(), 40u);
    EXPECT_EQ((std::set{ear.begun[0].clip.name(), ear.begun[1].clip.name(), ear.begun[2].clip.name()}.size()), 3u);
    // This also covers the seam between two rounds, where the last take of one could otherwise be
    // the first of the next.
    EXPECT_EQ(std::ranges::adjacent_find(ear.begun, {}, &Voice::clip), ear.begun.end());
    for (const Voice& take : ear.begun) {
        // The margins are a tenth of pitch 1 and a tenth of volume 0.5, plus a little for
        // rounding.
        EXPECT_NEAR(take.pitch, 1, 0.1001);
        EXPECT_NEAR(take.gain, 0.5, 0.0501);
    }
}

TEST_F(SoundServices, AContainerWrapsRoundAndCopesWithOneTakeOrNone) {
    AudioContainer &two = startContainer(2), &one = startContainer(1), &none = startContainer(0);
    for (int call = 0; call < 3; ++call, run()) two.PlayInOrder();
    EXPECT_EQ(ear.begun.at(1).clip.name(), "sounds/magic_2");
    EXPECT_EQ(ear.begun.at(2).clip.name(), "sounds/magic_1");

    for (int call = 0; call < 3; ++call, run()) one.PlayRandomWithoutRepeat();
    none.PlayInOrder();
    none.PlayRandomWithoutRepeat();
    run();
    // Three voices come from each of the two filled containers, while the empty one adds two
    // warnings and no voice.
    EXPECT_EQ(ear.begun.size(), 6u);
    EXPECT_EQ(logged("holds no sounds"), 2);
}

TEST_F(SoundServices, ATitleSoundOutOfRangeOnlyWarnsAndAFinishedOneSwitchesOff) {
    AudioSource& tap = addSound(place("Tap"), "sounds/button");
    tap.object().add<SoundAutoOff>();
    auto& title = add<TitleSoundManager>();
    title.audioSources = {tap};
    // With a single source only index 0 is in range, so -1 and 1 account for the two warnings.
    for (const int index : {-1, 0, 1}) title.Play(index);
    run(2);
    EXPECT_EQ(logged("Audio source index out of Array length"), 2);
    EXPECT_TRUE(tap.isPlaying());
    EXPECT_TRUE(runUntil([&] { return !tap.enabled(); }, 2));
}

TEST_F(SoundServices, APauseSinksTheMasterInARealSecondAndThenHoldsEverySound) {
    add<ListenerManager>();
    FadeEffect::alphaFadeValue = 0;
    GameController::isInGame = GameController::isPause = true;
    // Game time all but stands still here, so the level can only sink in time if it is counted in
    // real seconds.
    Time::setScale(0.000001f);
    runFor(0.5f);
    EXPECT_NEAR(ear.master, 0.5, 0.02);
    ASSERT_TRUE(runUntil([&] { return ear.master == 0; }, 0.6f));
    run();
    // The hold comes on the second frame after silence, not the first, so the level is down before
    // the voices stop.
    EXPECT_FALSE(Listener::paused);
    run();
    EXPECT_TRUE(Listener::paused);

    GameController::isInGame = false;  // as after quitting to the title
    run();
    EXPECT_EQ(ear.master, 1);
    EXPECT_FALSE(Listener::paused);
}

TEST_F(SoundServices, TheScreensFadeAndThePlayersSwitchSilenceWithoutHolding) {
    add<ListenerManager>();
    for (const float black : {0.25f, 1.f}) {
        FadeEffect::alphaFadeValue = black;
        run(4);
        // The level is what the black leaves over: 0.25 gives 0.75, and full black gives 0.
        EXPECT_EQ(ear.master, 1 - black);
    }
    FadeEffect::alphaFadeValue = 0;
    ListenerManager::musicSwitchedOff = true;
    runFor(2);
    EXPECT_EQ(ear.master, 0);
    EXPECT_FALSE(Listener::paused);
}

}  // namespace
}  // namespace lirrow
