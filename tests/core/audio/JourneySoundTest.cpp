/*
 * Listens to what the sound bank and the music director play while the stars are set at chosen
 * heights and the game's statics are changed by hand. `AmongMarks` puts the height marks at round
 * numbers and `flyTo` moves the pair among them; the Ear records clips as they begin and as they
 * sound. `Bank` turns one call into the name of the clip it started, and `Music` turns a stretch
 * of time into the names that can be heard at its end. Music tests build on their earlier steps,
 * so the durations cannot be reordered.
 */
#include <set>

#include "core/audio/NewMusicManager.h"
#include "core/audio/NewSoundManager.h"
#include "core/shared_state/City.h"
#include "core/shared_state/FrontEnd.h"
#include "core/shared_state/SnowWind.h"
#include "scenes/sound/SoundScenes.h"
#include "support/Ear.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using LV6STAGE = CharacterManager::LV6STAGE;
using MusicStage = NewMusicManager::MusicStage;

/// Two stars that stay where they are put, among marks at round heights.
class AmongMarks : public PairTest {
protected:
    AmongMarks() {
        // The numbers in the tests are picked against these heights, often one unit past a mark,
        // so moving a mark changes what the tests mean.
        const std::pair<const char*, float> heights[] = {
            {"Lv2Mark", 560},        {"Lv2SoundStartMark", 700},       {"Lv2SoundMark1", 1000}, {"Lv2SoundMark2", 1200},
            {"Lv2SoundMark3", 1500}, {"Lv2SoundMark4", 1800},          {"Lv2ToLv3Mark", 2000},  {"Lv3ToLv4Mark", 7800},
            {"Lv4ToLv5Mark", 11850}, {"SnowCircleFallingMark", 10000}, {"BurningMark1", 13600}, {"BurningMark2", 14300},
            {"BurningMark3", 15000}};
        for (const auto& [name, z] : heights) getObject(name).setZ(z);
        getObject("Lv1RightBoundary").setX(300);
        // Keeps the pair's own script from moving the stars away from where a test puts them.
        pair.setEnabled(false);
    }

    // Changes only z, so an x set earlier in a test remains.
    void flyTo(float z, STAGE stage) {
        starA.setZ(z);
        starB.setZ(z);
        CharacterManager::gameStage = stage;
    }

    Ear ear;
};

class Bank : public AmongMarks {
protected:
    Bank() {
        addSoundBank(root());
        run();
    }

    static NewSoundManager& bank() { return NewSoundManager::instance(); }

    /// The clip that the call starts, or "".
    std::string hear(const std::function<void()>& call) {
        const std::size_t before = ear.begun.size();
        call();
        run();
        // `std::size` of the literal counts its closing null, which makes 7, the length of
        // "sounds/". If nothing new has begun the result is empty, so an old clip is not mistaken
        // for a new one.
        return ear.begun.size() > before ? ear.begun.back().clip.name().substr(std::size("sounds")) : "";
    }

    /// The numbers, from 1, of the takes that 200 calls play.
    std::vector<int> walk(const std::function<void()>& call) {
        std::vector<int> takes(200);
        for (int& take : takes) {
            const std::string clip = hear(call);
            // The take is the number after the last underscore. A call that plays nothing would
            // make `stoi` throw, so only calls that always sound can be walked.
            take = std::stoi(clip.substr(clip.rfind('_') + 1));
        }
        return takes;
    }

    // Lists the size of each break in the climb and leaves out steps of one up. The takes 1, 2, 3,
    // 1 give a single jump of 2.
    static std::vector<int> jumpsBack(const std::vector<int>& takes) {
        std::vector<int> jumps;
        for (std::size_t i = 1; i < takes.size(); ++i) {
            if (takes[i] != takes[i - 1] + 1) jumps.push_back(takes[i - 1] - takes[i]);
        }
        return jumps;
    }
};

TEST_F(Bank, EachWalkClimbsItsScaleAndFallsBackInItsOwnWay) {
    const auto lake = walk([] { bank().PlayLv1Lv2Sounds({}); });
    EXPECT_EQ(std::vector(lake.begin(), lake.begin() + 4), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(std::ranges::max(lake), 9);  // of 10

    const auto city = jumpsBack(walk([] { bank().PlayLv3Sounds(); }));
    EXPECT_EQ(std::set(city.begin(), city.end()), (std::set{1, 2, 3}));
    // The city never falls back by the same amount twice running. The bubbles below use the same
    // three sizes but do repeat them.
    EXPECT_EQ(std::ranges::adjacent_find(city), city.end());

    const auto bubbles = jumpsBack(walk([] { bank().PlaySnowBubbleSounds(); }));
    EXPECT_EQ(std::set(bubbles.begin(), bubbles.end()), (std::set{1, 2, 3}));
    EXPECT_NE(std::ranges::adjacent_find(bubbles), bubbles.end());

    // This walk differs by falling back further than the 3 of the others.
    EXPECT_GT(std::ranges::max(jumpsBack(walk([] { bank().PlaySpeedingSounds(); }))), 3);
}

TEST_F(Bank, ALightNodeSoundsByItsHeight) {
    // Both outer marks, 700 and 1000, are silent, and the bands change at 800 and 900. The second
    // low sound is take 2 although others came between, so each band counts for itself.
    const std::pair<float, const char*> lower[] = {{700, ""},           {799, "node_low_1"},  {800, "node_middle_1"},
                                                   {701, "node_low_2"}, {900, "node_high_1"}, {1000, ""}};
    for (const auto& row : lower) EXPECT_EQ(hear([&] { bank().PlayLv2SoundsPart1(row.first); }), row.second);
    const std::pair<float, const char*> upper[] = {{1200, ""}, {1499, "node_bright_1"}, {1500, "node_top_1"}};
    for (const auto& row : upper) EXPECT_EQ(hear([&] { bank().PlayLv2SoundsPart2(row.first); }), row.second);
    // The ninth call is back at the first take.
    EXPECT_EQ(walk([] { bank().PlayLv2SeriesSound({}); })[8], 1);
}

TEST_F(Bank, ANumberOutOfRangePlaysNothing) {
    EXPECT_EQ(hear([] { bank().PlayLaserSounds(0); }), "");
    // Too high a number is held to the last set of lines, whereas 0 is silent.
    EXPECT_TRUE(hear([] { bank().PlayLaserSounds(7); }).starts_with("lines_5"));
    EXPECT_EQ(hear([] { bank().PlayLv5Sounds(2); }), "");
    // Stairs count from 0 and clips from 1, so 11 is the last. The numbers on either side of the
    // range are silent and each leaves a line in the log.
    EXPECT_EQ(hear([] { bank().PlaySnowStairSounds(11); }), "stair_12");
    for (const int stair : {-1, 12}) EXPECT_EQ(hear([&] { bank().PlaySnowStairSounds(stair); }), "");
    EXPECT_EQ(logged("no sound for snow stair"), 2);
}

TEST_F(Bank, TheWindHowlsInAGustAndAtTheTopOfTheBlizzard) {
    const auto& howl = bank().object().child("SnowWindSounds").getInChildren<AudioSource>();
    flyTo(9000, STAGE::V);
    SnowWind::blowState = SnowWind::BLOW_STATE::PRE;
    runFor(3);
    EXPECT_NEAR(howl.volume(), 0.5, 0.01);
    // The howl must stop and not merely grow quiet, hence `isPlaying` instead of the volume.
    SnowWind::blowState = SnowWind::BLOW_STATE::NONE;
    runFor(2.6f);
    EXPECT_FALSE(howl.isPlaying());

    // One above the falling mark, with no gust blowing: here the height alone starts the howl,
    // until the blizzard is over.
    flyTo(10001, STAGE::V);
    runFor(1);
    EXPECT_TRUE(howl.isPlaying());
    SnowWind::SnowBlizzardFinished = true;
    runFor(1);
    EXPECT_FALSE(howl.isPlaying());
}

class Music : public AmongMarks {
protected:
    Music() {
        addMusicDirector(root());
        run();
    }

    // Finds a track by the name of its child object, which differs from the name of its clip.
    static AudioSource& track(std::string_view name) {
        return NewMusicManager::instance().object().child(name).get<AudioSource>();
    }

    /// Lets the time pass, and names the clips that can then be heard.
    std::string after(float seconds) {
        runFor(seconds);
        // A set sorts the names and drops doubles, so expected strings are alphabetical. Voices
        // with no gain are left out, though they may still be running.
        std::set<std::string> clips;
        for (const Voice& voice : ear.sounding) {
            if (voice.gain > 0) clips.insert(voice.clip.name().substr(std::size("music")));
        }
        return format("{}", fmt::join(clips, " "));
    }
};

TEST_F(Music, FollowsThePairFromTheLakeIntoTheDark) {
    EXPECT_EQ(after(1), "night");
    flyTo(100, STAGE::I);
    // Exactly on the right boundary, where the piano still plays; one unit further it fades out.
    starA.setX(300);
    EXPECT_EQ(after(3), "night night_piano");
    starA.setX(301);
    EXPECT_EQ(after(16), "night");
    EXPECT_NEAR(track("Night").volume(), 0.5, 0.01);

    flyTo(600, STAGE::II);
    EXPECT_EQ(after(6), "dark_alone dark_pad");
    flyTo(1100, STAGE::II);
    EXPECT_EQ(after(11), "dark_pad dark_together");
    // Both parts run at the same time position, so one can replace the other without a jump.
    EXPECT_EQ(track("Lv2BGMPart1").time(), track("Lv2BGMPart2").time());

    // At this height the change of stage is taken back within a frame. At 1950, in the next test,
    // it holds.
    NewMusicManager::myMusicStage = MusicStage::Lv2ToLv3;
    run();
    EXPECT_EQ(NewMusicManager::myMusicStage, MusicStage::Lv2);
}

TEST_F(Music, TheSunriseHandsOverToTheCityWhichFallsSilentOnceLit) {
    flyTo(1950, STAGE::II);
    NewMusicManager::myMusicStage = MusicStage::Lv2ToLv3;
    EXPECT_EQ(after(11), "threshold");
    flyTo(2100, STAGE::III);
    EXPECT_EQ(after(32.9f), "sunrise");
    EXPECT_EQ(after(10), "fly");
    // The building layers have to keep time with the main track, even those not heard yet.
    EXPECT_EQ(NewMusicManager::instance().Lv3BuildingMusics.at(4)->time(), track("Fly").time());

    CityStage::myLv3Stage = CityStage::Level3Stage::Sublevel5;
    EXPECT_EQ(after(7), "");
    CityFinish::isFinished = true;
    EXPECT_EQ(after(100), "speeding");
    EXPECT_EQ(after(30), "");
}

TEST_F(Music, AChapterStartInTheCityBeginsItsMusicAtOnce) {
    pair.isTesting = true;
    flyTo(2100, STAGE::III);
    // Without `isTesting` the sunrise was still playing after 32.9 seconds; here it is skipped.
    EXPECT_EQ(after(5.1f), "fly");
    ChapterStart::_TestLevel = ChapterStart::TESTINGLEVEL::Credit;
    EXPECT_EQ(after(1), "ending_song fly");
}

TEST_F(Music, TheWindGivesWayToTheQuietSnowAndThatToTheMeteors) {
    flyTo(9000, STAGE::V);
    SnowWind::windSpeed = 300;
    EXPECT_EQ(after(5), "wind");
    EXPECT_EQ(track("Wind").volume(), 0.75f);

    SnowWind::windSpeed = 0;
    SnowWind::SnowBlizzardFinished = true;
    EXPECT_EQ(after(2), "snow_quiet");
    flyTo(12000, STAGE::VI);
    // The night comes first as a bridge, and has gone by 8.1 seconds, when the meteors play alone.
    EXPECT_EQ(after(4.9f), "night");
    EXPECT_EQ(after(3.2f), "meteor_pulse meteor_sky");
}

TEST_F(Music, TheRevivalSwapsLayersInStep) {
    flyTo(13000, STAGE::VI);
    runFor(10);
    CharacterManager::Lv6Stage = LV6STAGE::FALL;
    EXPECT_EQ(after(2), "meteor_pulse meteor_sky");
    EXPECT_EQ(after(4.1f), "fall");

    CharacterManager::Lv6Stage = LV6STAGE::REVIVE;
    EXPECT_EQ(after(4), "burning_ground burning_harp burning_heart burning_piano");
    // Only star B moves, one unit past each burning mark in turn, so its height picks the layers.
    starB.setZ(13601);
    EXPECT_EQ(after(9), "burning_ground burning_harp burning_heart burning_horns burning_violins");
    starB.setZ(14301);
    EXPECT_EQ(after(9), "burning_drums burning_ground burning_horns burning_rush burning_violins");
    starB.setZ(15001);
    EXPECT_TRUE(after(60).starts_with("burning_bells burning_choir burning_drums"));
    // After all the swaps, every layer that can be heard must be within 0.02 seconds of the first.
    for (const Voice& layer : ear.sounding) {
        if (layer.gain > 0) {
            EXPECT_NEAR(layer.position, track("BurningA1-4").time(), 0.02) << layer.clip.name();
        }
    }
}

TEST_F(Music, AfterTheDeathTheChoirSingsWhileThePlayerSteers) {
    flyTo(15600, STAGE::VI);
    CharacterManager::Lv6Stage = LV6STAGE::REVIVE;
    runFor(9);
    CharacterManager::Lv6Stage = LV6STAGE::DEATH;
    // About two seconds of silence separate the death from the music after it.
    EXPECT_EQ(after(1.9f), "");
    EXPECT_EQ(after(0.2f), "rebirth");

    CharacterManager::gameStage = STAGE::END;
    CharacterManager::endState = CharacterManager::EndState::MIRRORCROSS;
    CharacterManager::reachGround = true;
    const auto& choir = track("DeathandRebirthChoir");
    // The choir rises while a key is held and sinks once it is released, each within a second.
    for (const bool steering : {true, false}) {
        steering ? hold(Key::Left) : release(Key::Left);
        runFor(1);
        EXPECT_NEAR(choir.volume(), steering ? 0.8 : 0, 0.04);
    }
    // Left is released by now, yet the choir is heard: in this state it no longer waits for
    // steering.
    CharacterManager::endState = CharacterManager::EndState::STRAIGHTUP;
    EXPECT_EQ(after(137), "rebirth rebirth_choir");
    EXPECT_EQ(after(30), "afterglow afterglow_high afterglow_low");
}

}  // namespace
}  // namespace lirrow
