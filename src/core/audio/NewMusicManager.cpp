/*
 * Mixes the game's music by starting, fading and stopping looked-up tracks, one small step per
 * frame. Each frame first chooses a stage from star B's height and the shared chapter state, then
 * handles the city's tracks, then runs the one mix that belongs to the stage. The mixes keep
 * little state of their own: they read a track's volume, playing state or time to see how far a
 * transition has come. They must therefore run every frame, and two fades on one track in the same
 * frame add up.
 */
#include "core/audio/NewMusicManager.h"

#include "core/Utility.h"
#include "core/audio/Fades.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"
#include "core/shared_state/FrontEnd.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {
namespace {

using STAGE = CharacterManager::STAGE;
using LV6STAGE = CharacterManager::LV6STAGE;

// The seconds are for the full range, so a track at 0.5 with 10 seconds is silent after five.
void fadeOutAndStop(AudioSource& track, float seconds) { NewMusicManager::MusicFadeOut(track, 0, seconds, true); }

/// A track that is playing keeps its volume.
void startAt(AudioSource& track, float volume) {
    // Makes the call repeatable each frame: without it a fade under way would be thrown back to
    // the starting volume.
    if (track.isPlaying()) return;
    track.play();
    track.setVolume(volume);
}

bool isCityLit() { return CityStage::myLv3Stage == CityStage::Level3Stage::Sublevel5; }

}  // namespace

void NewMusicManager::MusicFadeOut(AudioSource& FadeMusic, float fadeVolume, float fadeSpeed, bool Stop) {
    fadeDown(FadeMusic, fadeVolume, fadeSpeed, Stop);
}

void NewMusicManager::MusicFadeIn(AudioSource& FadeMusic, float fadeVolume, float fadeSpeed) {
    fadeUp(FadeMusic, fadeVolume, fadeSpeed);
}

void NewMusicManager::onStart() {
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    myController = getObject("GameController");
    findTracks();
    findMarks();
    // The wind begins silent because its mix moves the volume gradually from whatever it finds.
    ObjLv2To3Part1->setVolume(0);
    ObjWind->setVolume(0);
    ObjNightPiano->setVolume(0.7f);
    myMusicStage = MusicStage::None;
}

void NewMusicManager::findTracks() {
    // The pairs hold references to the members, so the loop below fills the fields themselves.
    // Each name must match a child of this object.
    const std::pair<Track&, const char*> tracks[] = {
        {ObjNight, "Night"},
        {ObjNightPiano, "NightPiano"},
        {ObjLv2Pad, "Lv2Pad"},
        {ObjLv2BGMPart1, "Lv2BGMPart1"},
        {ObjLv2BGMPart2, "Lv2BGMPart2"},
        {ObjLv2To3Part1, "Lv2To3Part1"},
        {ObjLv2To3Part2, "Lv2To3Part2"},
        {ObjFly, "Fly"},
        {ObjSpeedingDemo, "SpeedingDemo"},
        {ObjWind, "Wind"},
        {ObjQuietSnow, "SnowQuiet"},
        {ObjMeteor1, "Meteor1"},
        {ObjMeteor3, "Meteor3"},
        {ObjDeathDemo, "DeathDemo"},
        {BurningA1To4, "BurningA1-4"},
        {BurningB1, "BurningB1"},
        {BurningB2To4, "BurningB2-4"},
        {BurningC1To2, "BurningC1-2"},
        {BurningC3To4, "BurningC3-4"},
        {BurningD2To4, "BurningD2-4"},
        {BurningE1To2, "BurningE1-2"},
        {BurningE3To4, "BurningE3-4"},
        {BurningE5, "BurningE5"},
        {BurningF4, "BurningF4"},
        {ObjDeathandRebirth, "DeathandRebirth"},
        {ObjDeathandRebirthChoir, "DeathandRebirthChoir"},
        {ObjDeathandRebirthEnding, "DeathandRebirth Ending"},
        {ObjDeathandRebirthEndingPad1, "DeathandRebirth EndingPad1"},
        {ObjDeathandRebirthEndingPad2, "DeathandRebirth EndingPad2"},
        {EndingSong, "EndingSong"},
    };
    for (const auto& [track, child] : tracks) track = object().child(child).get<AudioSource>();
    Lv3BuildingMusics = object().child("Lv3BuildingMusics").getAllInChildren<AudioSource>();
}

// Marks are read once, heights as z and the lake's sides as x. Moving a mark later has no effect
// on the music.
void NewMusicManager::findMarks() {
    Lv2Mark = getObject("Lv2Mark").z();
    Lv2SoundMark1 = getObject("Lv2SoundMark1").z();
    Lv2SoundMark4 = getObject("Lv2SoundMark4").z();
    Lv2ToLv3Mark = getObject("Lv2ToLv3Mark").z();
    Lv3ToLv4Mark = getObject("Lv3ToLv4Mark").z();
    SnowCircleFallingMark = getObject("SnowCircleFallingMark").z();
    Lv4ToLv5Mark = getObject("Lv4ToLv5Mark").z();
    BurningMark1 = getObject("BurningMark1").z();
    BurningMark2 = getObject("BurningMark2").z();
    BurningMark3 = getObject("BurningMark3").z();
    Lv1LeftBoundary = getObject("Lv1LeftBoundary").x();
    Lv1RightBoundary = getObject("Lv1RightBoundary").x();
}

void NewMusicManager::onFrame() {
    // The stage comes first so that the mix below already follows this frame's position.
    chooseStage();
    followCity();
    switch (myMusicStage) {
        case MusicStage::Begin: return mixLake();
        case MusicStage::Lv2: return mixDark();
        case MusicStage::Lv2ToLv3: return mixSunrise();
        case MusicStage::Speeding: return mixSpeeding();
        case MusicStage::Lv4: return mixSnow();
        case MusicStage::Lv5: return mixMeteors();
        case MusicStage::END: return mixFinale();
        case MusicStage::Credit: return EndingSong->playIfStopped();
        case MusicStage::None:
        // No mix runs here, so tracks keep their volumes except where `followCity` changes them.
        case MusicStage::Lv3: return;
    }
}

/// Of the rules that hold, the last one wins.
void NewMusicManager::chooseStage() {
    // When no rule holds, the stage stays as it was. That can happen in the last 100 units below
    // `Lv2ToLv3Mark`.
    const float height = bTr->z();
    const STAGE chapter = CharacterManager::gameStage;
    if (chapter >= STAGE::I && height < Lv2Mark) myMusicStage = MusicStage::Begin;
    if (chapter == STAGE::II && Lv2Mark < height && height < Lv2ToLv3Mark - 100) myMusicStage = MusicStage::Lv2;
    if (Lv3ToLv4Mark < height && height < Lv4ToLv5Mark) myMusicStage = MusicStage::Lv4;
    if (CityFinish::isFinished && height < Lv3ToLv4Mark) myMusicStage = MusicStage::Speeding;
    if (height > Lv4ToLv5Mark) myMusicStage = MusicStage::Lv5;
    // Must follow the height rules: above `Lv4ToLv5Mark` the Lv5 rule holds in every frame and
    // would otherwise hide the finale.
    if (CharacterManager::Lv6Stage >= LV6STAGE::FALL) myMusicStage = MusicStage::END;
    if (ChapterStart::_TestLevel == ChapterStart::TESTINGLEVEL::Credit) myMusicStage = MusicStage::Credit;
}

/// Whatever the stage: after a chapter start the city's music begins at once, and it ends when the city is lit.
void NewMusicManager::followCity() {
    const bool inCity = Lv2ToLv3Mark < bTr->z() && bTr->z() < Lv3ToLv4Mark && !CityFinish::isFinished;
    if (inCity && myController->get<CharacterManager>().isTesting) {
        ObjFly->playIfStopped();
        startBuildings();
        fadeOutAndStop(ObjNight, 5);
        fadeOutAndStop(ObjNightPiano, 5);
    }
    // Limited to stage III, so later stages set the pace of the city's fade themselves.
    if (isCityLit() && CharacterManager::gameStage == STAGE::III) fadeOutCity(13, 10);
}

void NewMusicManager::startBuildings() {
    for (const Track& building : Lv3BuildingMusics) building->playIfStopped();
}

void NewMusicManager::fadeOutCity(float flySeconds, float buildingSeconds) {
    fadeOutAndStop(ObjFly, flySeconds);
    // `at` checks the index, so at least four building tracks must exist.
    for (int building = 0; building < 4; ++building) fadeOutAndStop(Lv3BuildingMusics.at(building), buildingSeconds);
}

void NewMusicManager::mixLake() {
    // Faded without stopping, so both parts run on silently and can swell again from where they
    // are if the stars return to the dark.
    MusicFadeOut(ObjLv2BGMPart1, 0, audioChangeSpeed);
    MusicFadeOut(ObjLv2BGMPart2, 0, audioChangeSpeed);
    ObjNightPiano->playIfStopped();
    if (Lv1LeftBoundary <= aTr->x() && aTr->x() <= Lv1RightBoundary) {
        // Half the seconds means twice the speed: the music returns faster than it leaves. Outside
        // the boundaries the night sinks to 0.5 while the piano goes silent.
        MusicFadeIn(ObjNight, 1, BoundaryDecreaseRate / 2);
        MusicFadeIn(ObjNightPiano, 1, BoundaryDecreaseRate / 2);
    } else {
        MusicFadeOut(ObjNight, 0.5f, BoundaryDecreaseRate);
        MusicFadeOut(ObjNightPiano, 0, BoundaryDecreaseRate);
    }
}

void NewMusicManager::mixDark() {
    ObjLv2Pad->playIfStopped();
    ObjLv2BGMPart1->playIfStopped();
    // Star A chooses the part, although star B's height chose the stage.
    if (aTr->z() <= Lv2SoundMark1) {
        MusicFadeOut(ObjLv2BGMPart2, 0, audioChangeSpeed);
        MusicFadeIn(ObjLv2BGMPart1, 1, audioChangeSpeed);
    } else if (aTr->z() <= Lv2SoundMark4) {
        MusicFadeOut(ObjLv2BGMPart1, 0, audioChangeSpeed);
        MusicFadeIn(ObjLv2BGMPart2, 0.7f, audioChangeSpeed);
        ObjLv2BGMPart2->playIfStopped();
    } else {
        // Four times the seconds, so above the last mark the second part dies away slowly.
        MusicFadeOut(ObjLv2BGMPart2, 0, 4 * audioChangeSpeed);
    }
    MusicFadeOut(ObjNightPiano, 0, audioChangeSpeed / 2);
    MusicFadeOut(ObjNight, 0, audioChangeSpeed / 2);
}

/// The first part waits at the mark, the second plays once, and after its sixteen bars the city's music takes over.
void NewMusicManager::mixSunrise() {
    constexpr float nearlySilent = 0.1f, handOverSeconds = 33;
    for (const Track& track : {ObjNight, ObjNightPiano, ObjLv2BGMPart2, ObjLv2Pad}) {
        fadeOutAndStop(track, audioChangeSpeed);
    }
    // `followCity` may be fading the city out by now, and going on would start its tracks again.
    if (isCityLit()) return;
    if (bTr->z() <= Lv2ToLv3Mark) {
        ObjLv2To3Part1->playIfStopped();
        return ObjLv2To3Part1->setVolume(1);
    }
    // Part two can start just while part one is still above 0.1. Part one then fades below that,
    // which keeps part two from starting again when it ends.
    if (ObjLv2To3Part1->volume() > nearlySilent) startAt(ObjLv2To3Part2, 0.7f);
    MusicFadeOut(ObjLv2To3Part1, 0, audioChangeSpeed);
    // Takes over when part two has passed 33 seconds or is not playing. If part one was never
    // raised from its initial 0, part two is skipped and the city starts at once.
    const bool sunIsUp = !ObjLv2To3Part2->isPlaying() || ObjLv2To3Part2->time() > handOverSeconds;
    if (sunIsUp && ObjLv2To3Part1->volume() <= nearlySilent) {
        startBuildings();
        startAt(ObjFly, 0.5f);
    }
}

void NewMusicManager::mixSpeeding() {
    fadeOutCity(20, 20);
    // The flag keeps the piece from starting over when it ends while the stage still lasts.
    if (ObjSpeedingDemo->isPlaying() || SpeedDemoHasPlayed) return;
    ObjSpeedingDemo->playOnce(ObjSpeedingDemo->clip);
    SpeedDemoHasPlayed = true;
}

void NewMusicManager::mixSnow() {
    // Cut at once, without a fade. `mixMeteors` starts it again and sets its volume.
    ObjNight->stop();
    fadeOutAndStop(ObjSpeedingDemo, 10);
    MusicFadeOut(ObjFly, 0, audioChangeSpeed / 2);
    mixWind();
    // `TestManager::onStart` clears this flag, so a new game does not open with the quiet snow of
    // the last.
    if (!SnowWind::SnowBlizzardFinished) return;
    startAt(ObjQuietSnow, 0.7f);
    MusicFadeOut(ObjWind, 0, 10);
}

void NewMusicManager::mixWind() {
    ObjWind->playIfStopped();
    // Past the mark the wind's own speed no longer counts until the blizzard ends. From silence,
    // 0.5 is reached in two seconds.
    if (bTr->z() > SnowCircleFallingMark && !SnowWind::SnowBlizzardFinished) return MusicFadeIn(ObjWind, 0.5f, 4);
    if (SnowWind::windSpeed <= 0) return MusicFadeOut(ObjWind, 0, 3);
    float volume = ObjWind->volume();
    // A wind speed of 400 asks for full volume. Moving a sixth per second, the sound gets there
    // from silence in six seconds, which smooths out sudden gusts.
    Utility::Approach(volume, SnowWind::windSpeed / 400, 1 / 6.f);
    ObjWind->setVolume(volume);
}

void NewMusicManager::mixMeteors() {
    MusicFadeOut(ObjWind, 0, 4);
    MusicFadeOut(ObjQuietSnow, 0, 5);
    ObjNight->playIfStopped();
    // For this time the night is held at 0.6 and the meteor tracks wait.
    if (meteorSilentTime > 0) {
        meteorSilentTime -= Time::delta();
        ObjNight->setVolume(0.6f);
    }
    // Tests the value just reduced, so the meteors start in the very frame in which the wait runs
    // out. The night then needs three seconds to fade from 0.6.
    if (meteorSilentTime > 0) return;
    ObjMeteor1->playIfStopped();
    ObjMeteor3->playIfStopped();
    MusicFadeOut(ObjNight, 0, 5);
    MusicFadeIn(ObjMeteor1, 1, 3);
}

void NewMusicManager::mixFinale() {
    MusicFadeOut(ObjMeteor3, 0, 3);
    MusicFadeOut(ObjMeteor1, 0, 6);
    fadeOutAndStop(ObjNight, 3);

    const LV6STAGE stage = CharacterManager::Lv6Stage;
    // Overlaps the two: at three seconds for the full range, the meteor track has about 0.84
    // seconds left when this one starts.
    if (stage == LV6STAGE::FALL && ObjMeteor3->volume() < 0.28f) ObjDeathDemo->playIfStopped();
    if (stage == LV6STAGE::REVIVE) mixRevival();
    // Returns before `mixDeath`, so in the END stage the ending alone handles the two rebirth
    // tracks. The revival layers above still run if `Lv6Stage` is REVIVE.
    if (CharacterManager::gameStage == STAGE::END) return mixEnding();
    if (stage == LV6STAGE::DEATH) mixDeath();
}

std::array<NewMusicManager::Track, 10> NewMusicManager::burningLayers() const {
    return {BurningA1To4, BurningB1,    BurningB2To4, BurningC1To2, BurningC3To4,
            BurningD2To4, BurningE1To2, BurningE3To4, BurningF4,    BurningE5};
}

/// All ten layers run in step from the start. At each mark two of them swell, mostly in place of gentler ones.
void NewMusicManager::mixRevival() {
    constexpr float swapSeconds = 8;
    MusicFadeOut(ObjDeathDemo, 0, 3);
    for (const Track& layer : burningLayers()) layer->playIfStopped();
    MusicFadeIn(BurningA1To4, 1, 4);
    // Tested from the highest mark down, so one step applies per frame. A pair placed above
    // `BurningMark3` by a chapter start gets the last two layers without passing through the lower
    // steps.
    if (bTr->z() > BurningMark3) {
        for (const Track& layer : {BurningF4, BurningE5}) MusicFadeIn(layer, 1, swapSeconds);
    } else if (bTr->z() > BurningMark2) {
        for (const Track& layer : {BurningC3To4, BurningE3To4}) MusicFadeIn(layer, 1, swapSeconds);
        for (const Track& layer : {BurningC1To2, BurningE1To2}) fadeOutAndStop(layer, swapSeconds);
    } else if (bTr->z() > BurningMark1) {
        for (const Track& layer : {BurningB2To4, BurningD2To4}) MusicFadeIn(layer, 1, swapSeconds);
        fadeOutAndStop(BurningB1, swapSeconds);
    }
}

void NewMusicManager::mixDeath() {
    for (const Track& layer : burningLayers()) fadeOutAndStop(layer, 0.5f);
    // The wait counts down only once `BurningF4` has stopped, so the silence begins after the
    // layers' half-second fade.
    if (!BurningF4->isPlaying()) waitendingtime -= Time::delta();
    // Either track still playing blocks a restart. Both are then started in the same frame to keep
    // them together.
    if (waitendingtime >= 0 || ObjDeathandRebirth->isPlaying() || ObjDeathandRebirthChoir->isPlaying()) return;
    ObjDeathandRebirth->play();
    ObjDeathandRebirthChoir->play();
}

/// While the stars cross, the choir sings only as long as the player steers.
void NewMusicManager::mixEnding() {
    constexpr float afterglowSeconds = 140;
    AudioSource& choir = ObjDeathandRebirthChoir;
    // Rises by 2 and falls by 1 per second with no rest at the target, so the volume hovers
    // closely around it. From silence to 0.8 takes 0.4 seconds, and back 0.8.
    choir.setVolume(choir.volume() + (choir.volume() < ChoirVolumeSet ? 2 : -1) * Time::delta());
    const bool crossing = CharacterManager::endState == CharacterManager::EndState::MIRRORCROSS;
    // Set after the volume step, so a change of input is heard from the next frame on.
    ChoirVolumeSet = crossing && !CharacterManager::InputRight() && !CharacterManager::InputLeft() ? 0 : 0.8f;

    // The closing tracks join while the main one is still playing and past 140 seconds; if it has
    // stopped, none of them is started.
    if (!ObjDeathandRebirth->isPlaying() || ObjDeathandRebirth->time() <= afterglowSeconds) return;
    for (const Track& track : {ObjDeathandRebirthEnding, ObjDeathandRebirthEndingPad1, ObjDeathandRebirthEndingPad2}) {
        track->playIfStopped();
    }
}

}  // namespace lirrow
