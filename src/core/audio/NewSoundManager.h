#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The journey's bank of sound effects, on the object "SoundManager". Most of its groups are scales, and successive
/// calls walk up them, so that lighting one thing after another plays a tune.
class NewSoundManager : public Behaviour, public OnePerScene<NewSoundManager> {
public:
    using Group = std::vector<Ref<AudioSource>>;

    Group NebulaSounds;  ///< loops that the nebulae play and fade themselves

    /// The next chime of the lake, whatever the source.
    void PlayLv1Lv2Sounds(Ref<AudioSource> myAudio);
    /// That source's clip, through the bank's own source.
    void PlayLv1Lv2Sounds(Ref<AudioSource> myAudio, float Volume);

    void PlayLv2GatingSounds(float Volume);
    void PlayLv3GatingSounds(float Volume);
    /// The note of a light node at that height: the higher, the higher.
    void PlayLv2SoundsPart1(float Height);
    void PlayLv2SoundsPart2(float Height);
    /// The next note of the theme, whatever the source.
    void PlayLv2SeriesSound(Ref<AudioSource> myAudio);
    /// A flourish for so many lines.
    void PlayLaserSounds(int LaserNumber);

    void PlayLv3Sounds();
    void PlayLv3BuildingLightUpSound(float Volume);
    void PlaySpeedingSounds();

    void PlayLv4Sounds(Ref<AudioSource> myAudio);
    /// Counted from 0.
    void PlaySnowStairSounds(int number);
    void PlaySnowBubbleSounds();
    /// 0 is a meteor's strike, 1 a nebula's.
    void PlayLv5Sounds(int HitSelect);

    /// One frame of a fade that would take `fadeSpeed` seconds from full volume.
    void SoundFadeOut(AudioSource& FadeMusic, float fadeVolume, float fadeSpeed, bool Stop);

private:
    /// A group whose takes come round in order.
    struct Round {
        Group takes;
        std::size_t count = 0;

        void playNext();
    };

    void onStart() override;
    void onFrame() override;

    void findSounds();
    void findMarks();
    void drawRange();
    void playThroughBank(const AudioSource& sound, float volume);

    static inline int Lv1Lv2SoundCount = 0, Lv3SoundCount = 0, SnowBubbleSoundsCount = 0, SpeedingSoundsCount = 0;

    Group Lv1Lv2Sounds, Lv3Sounds, SpeedingSounds, SnowStairSounds, SnowBubbleSounds, SnowWindSounds, Lv5Sounds;
    Group Lv2LaserSounds1Lines, Lv2LaserSounds2Lines, Lv2LaserSounds3Lines, Lv2LaserSounds4Lines, Lv2LaserSounds5Lines;
    Round Lv2SoundsPart1_1, Lv2SoundsPart1_2, Lv2SoundsPart1_3, Lv2SoundsPart2_1, Lv2SoundsPart2_2, Lv2SeriesSounds;
    Ref<AudioSource> Lv2GatingSound, Lv3GatingSound, Lv3BuildingLightUpSound;

    float Lv2SoundStartMark = 0, Lv2SoundMark1 = 0, Lv2SoundMark2 = 0, Lv2SoundMark3 = 0, SnowCircleFallingMark = 0;
    int range = 0;               ///< where the lake's chimes turn back
    int lv3RandomLastTime = -1;  ///< how far the city's chimes last jumped back
};

}  // namespace lirrow
