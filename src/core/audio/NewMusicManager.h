#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The journey's music director. Every frame it works out the musical stage, from star B's height and the chapter,
/// and takes that stage's mix a step further. Its tracks are the audio sources on its children.
class NewMusicManager : public Behaviour, public OnePerScene<NewMusicManager> {
public:
    /// The music counts its own sections: `Lv4` is the snow and `Lv5` the meteors.
    enum class MusicStage { None, Begin, Lv2, Lv2ToLv3, Lv3, Lv4, Lv5, END, Speeding, Credit };
    /// Keeps its value while no rule holds, which is how the top light of chapter II can set `Lv2ToLv3`.
    static inline MusicStage myMusicStage = MusicStage::None;

    std::vector<Ref<AudioSource>> Lv3BuildingMusics;  ///< by building number; each building sets its own volume
    float audioChangeSpeed = 10;                      ///< seconds of most cross-fades
    float meteorSilentTime = 5;                       ///< seconds of quiet night before the meteors' music
    float waitendingtime = 1.5f;                      ///< seconds of silence after the burning

    /// One frame of a fade that would take `fadeSpeed` seconds over the whole range.
    static void MusicFadeOut(AudioSource& FadeMusic, float fadeVolume, float fadeSpeed, bool Stop = false);
    static void MusicFadeIn(AudioSource& FadeMusic, float fadeVolume, float fadeSpeed);

private:
    using Track = Ref<AudioSource>;

    void onStart() override;
    void onFrame() override;

    void findTracks();
    void findMarks();
    void chooseStage();
    void followCity();
    void startBuildings();
    void fadeOutCity(float flySeconds, float buildingSeconds);

    void mixLake();
    void mixDark();
    void mixSunrise();
    void mixSpeeding();
    void mixSnow();
    void mixWind();
    void mixMeteors();
    void mixFinale();
    void mixRevival();
    void mixDeath();
    void mixEnding();
    std::array<Track, 10> burningLayers() const;

    static constexpr float BoundaryDecreaseRate = 15;  // seconds of a fade beyond the lake's side walls

    Track ObjNight, ObjNightPiano, ObjLv2Pad, ObjLv2BGMPart1, ObjLv2BGMPart2, ObjLv2To3Part1, ObjLv2To3Part2, ObjFly;
    Track ObjSpeedingDemo, ObjWind, ObjQuietSnow, ObjMeteor1, ObjMeteor3, ObjDeathDemo;
    Track BurningA1To4, BurningB1, BurningB2To4, BurningC1To2, BurningC3To4, BurningD2To4;
    Track BurningE1To2, BurningE3To4, BurningE5, BurningF4;
    Track ObjDeathandRebirth, ObjDeathandRebirthChoir, ObjDeathandRebirthEnding;
    Track ObjDeathandRebirthEndingPad1, ObjDeathandRebirthEndingPad2, EndingSong;

    float Lv2Mark = 0, Lv2SoundMark1 = 0, Lv2SoundMark4 = 0, Lv2ToLv3Mark = 0, Lv3ToLv4Mark = 0;
    float SnowCircleFallingMark = 0, Lv4ToLv5Mark = 0, BurningMark1 = 0, BurningMark2 = 0, BurningMark3 = 0;
    float Lv1LeftBoundary = 0, Lv1RightBoundary = 0;

    Ref<Object> aTr, bTr, myController;
    bool SpeedDemoHasPlayed = false;
    float ChoirVolumeSet = 0;
};

}  // namespace lirrow
