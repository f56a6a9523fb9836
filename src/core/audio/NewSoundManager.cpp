/*
 * Plays the journey's sound effects by picking clips from groups of child audio sources. The start
 * gathers the groups and the height marks; the Play methods then choose an entry by a stepping
 * counter, by height, by number or at random. A clip sounds either through its own source or
 * through the one on this object. The scale counters are static and outlive the object, so the
 * start sets them back to 0. Each frame also raises or fades the snow wind.
 */
#include "core/audio/NewSoundManager.h"

#include "core/Utility.h"
#include "core/audio/Fades.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {
namespace {

void playOwnClip(AudioSource& entry, float volume) { entry.playOnce(entry.clip, volume); }

/// Plays the entry at the counter and steps up. From the top it falls back by as many entries as `drawJump` says.
void walk(const NewSoundManager::Group& group, int& counter, float volume, auto drawJump) {
    // The counter names the next entry to play. With 8 entries, entry 7 is played and a jump of 3
    // then leaves the counter at 4. The top index must be no smaller than the largest jump, or the
    // counter goes negative and the next at() throws.
    playOwnClip(group.at(counter), volume);
    counter += counter + 1 < std::ssize(group) ? 1 : -drawJump();
}

}  // namespace

void NewSoundManager::Round::playNext() {
    // On an empty group at() throws before the remainder below could divide by zero.
    playOwnClip(takes.at(count), 1);
    count = (count + 1) % takes.size();
}

void NewSoundManager::onStart() {
    Lv1Lv2SoundCount = Lv3SoundCount = SnowBubbleSoundsCount = SpeedingSoundsCount = 0;
    findSounds();
    findMarks();
    // Comes after findSounds, because the number of chimes bounds the draw.
    drawRange();
}

void NewSoundManager::findSounds() {
    const auto group = [this](std::string_view path) { return object().child(path).getAllInChildren<AudioSource>(); };
    Lv1Lv2Sounds = group("Lv1Lv2Sounds");
    Lv2LaserSounds1Lines = group("Lv2LaserSounds/1Lines");
    Lv2LaserSounds2Lines = group("Lv2LaserSounds/2Lines");
    Lv2LaserSounds3Lines = group("Lv2LaserSounds/3Lines");
    Lv2LaserSounds4Lines = group("Lv2LaserSounds/4Lines");
    Lv2LaserSounds5Lines = group("Lv2LaserSounds/5+Lines");
    Lv2SoundsPart1_1.takes = group("Lv2SoundsPart1_1");
    Lv2SoundsPart1_2.takes = group("Lv2SoundsPart1_2");
    Lv2SoundsPart1_3.takes = group("Lv2SoundsPart1_3");
    Lv2SoundsPart2_1.takes = group("Lv2SoundsPart2_1");
    Lv2SoundsPart2_2.takes = group("Lv2SoundsPart2_2");
    Lv2SeriesSounds.takes = group("Lv2SoundsSeries1");
    Lv3Sounds = group("Lv3Sounds");
    SpeedingSounds = group("SpeedingSounds");
    SnowStairSounds = group("SnowStairSounds");
    SnowBubbleSounds = group("SnowBubbleSounds");
    SnowWindSounds = group("SnowWindSounds");
    Lv5Sounds = group("Lv5Sounds");
    NebulaSounds = group("NebulaSounds");

    Lv2GatingSound = object().child("Lv2GatingSound").get<AudioSource>();
    Lv3GatingSound = object().child("Lv3GatingSound").get<AudioSource>();
    Lv3BuildingLightUpSound = object().child("Lv3BuildingLightUpSound").get<AudioSource>();
}

void NewSoundManager::findMarks() {
    Lv2SoundStartMark = getObject("Lv2SoundStartMark").z();
    Lv2SoundMark1 = getObject("Lv2SoundMark1").z();
    Lv2SoundMark2 = getObject("Lv2SoundMark2").z();
    Lv2SoundMark3 = getObject("Lv2SoundMark3").z();
    SnowCircleFallingMark = getObject("SnowCircleFallingMark").z();
}

/// The snow's wind howls with every gust, and all the time near the top of the blizzard.
void NewSoundManager::onFrame() {
    if (CharacterManager::gameStage != CharacterManager::STAGE::V) return;
    using enum SnowWind::BLOW_STATE;
    const bool gusting = SnowWind::blowState == PRE || SnowWind::blowState == BLOW;
    const bool inTopBlow = Utility::GetBTr()->z() > SnowCircleFallingMark && !SnowWind::SnowBlizzardFinished;

    AudioSource& howl = SnowWindSounds.at(0);
    if (!gusting && !inTopBlow) return SoundFadeOut(howl, 0, 5, /*Stop=*/true);
    // The fade-out is told to stop the source, so the howl may have to be started again before its
    // volume can rise.
    howl.playIfStopped();
    fadeUp(howl, 1, 6);
}

void NewSoundManager::SoundFadeOut(AudioSource& FadeMusic, float fadeVolume, float fadeSpeed, bool Stop) {
    fadeDown(FadeMusic, fadeVolume, fadeSpeed, Stop);
}

void NewSoundManager::playThroughBank(const AudioSource& sound, float volume) {
    object().get<AudioSource>().playOnce(sound.clip, volume);
}

void NewSoundManager::drawRange() { range = Random::looks.whole(3, static_cast<int>(Lv1Lv2Sounds.size()) - 1); }

void NewSoundManager::PlayLv1Lv2Sounds(Ref<AudioSource> /*myAudio*/) {
    playOwnClip(Lv1Lv2Sounds.at(Lv1Lv2SoundCount), 0.7f);
    // With a range of 5, the chimes climb to entry 5. The call that plays it draws a new range
    // first and a new starting entry second, because the start must not lie above the new range.
    if (Lv1Lv2SoundCount++ < range) return;
    drawRange();
    Lv1Lv2SoundCount = Random::looks.whole(0, range);
}

void NewSoundManager::PlayLv1Lv2Sounds(Ref<AudioSource> myAudio, float Volume) { playThroughBank(myAudio, Volume); }

void NewSoundManager::PlayLv2GatingSounds(float Volume) { playThroughBank(Lv2GatingSound, Volume); }

void NewSoundManager::PlayLv3GatingSounds(float Volume) { playThroughBank(Lv3GatingSound, Volume); }

void NewSoundManager::PlayLv2SoundsPart1(float Height) {
    if (Height <= Lv2SoundStartMark) return;
    // With the start mark at 100 and mark 1 at 160, heights below 120, 140 and 160 use the first,
    // second and third group. A height of 100 or less, or of 160 or more, plays nothing.
    const float span = Lv2SoundMark1 - Lv2SoundStartMark;
    if (Height < Lv2SoundStartMark + span / 3) return Lv2SoundsPart1_1.playNext();
    if (Height < Lv2SoundStartMark + 2 * span / 3) return Lv2SoundsPart1_2.playNext();
    if (Height < Lv2SoundMark1) Lv2SoundsPart1_3.playNext();
}

void NewSoundManager::PlayLv2SoundsPart2(float Height) {
    // Mark 2 itself is silent, while mark 3 itself already belongs to the second group, which has
    // no upper end.
    if (Height > Lv2SoundMark2) (Height < Lv2SoundMark3 ? Lv2SoundsPart2_1 : Lv2SoundsPart2_2).playNext();
}

void NewSoundManager::PlayLv2SeriesSound(Ref<AudioSource> /*myAudio*/) { Lv2SeriesSounds.playNext(); }

void NewSoundManager::PlayLaserSounds(int LaserNumber) {
    if (LaserNumber <= 0) return;
    const Group* groups[] = {&Lv2LaserSounds1Lines, &Lv2LaserSounds2Lines, &Lv2LaserSounds3Lines, &Lv2LaserSounds4Lines,
                             &Lv2LaserSounds5Lines};
    const int takes = LaserNumber == 4 ? 9 : 3;
    // Five or more lines share the last group, so 7 lines give index 4.
    playThroughBank(groups[std::min(LaserNumber, 5) - 1]->at(Random::looks.whole(0, takes)), 0.7f);
}

void NewSoundManager::PlayLv3Sounds() {
    walk(Lv3Sounds, Lv3SoundCount, 0.5f, [this] {
        // Runs only at the top of the scale. It redraws until the jump differs from the last one;
        // the initial -1 lets the first draw through.
        const int last = lv3RandomLastTime;
        while (lv3RandomLastTime == last) lv3RandomLastTime = Random::looks.whole(1, 4);
        return lv3RandomLastTime;
    });
}

void NewSoundManager::PlayLv3BuildingLightUpSound(float Volume) { playThroughBank(Lv3BuildingLightUpSound, Volume); }

void NewSoundManager::PlaySpeedingSounds() {
    walk(SpeedingSounds, SpeedingSoundsCount, 0.7f, [] { return Random::looks.whole(1, 12); });
}

void NewSoundManager::PlayLv4Sounds(Ref<AudioSource> myAudio) { playThroughBank(myAudio, 1); }

void NewSoundManager::PlaySnowStairSounds(int number) {
    // The index below is unchecked, so a number outside the group is logged here and plays
    // nothing.
    if (number < 0 || number >= std::ssize(SnowStairSounds)) {
        return Log::warning(format("There is no sound for snow stair {}", number));
    }
    playOwnClip(SnowStairSounds[number], 1);
}

void NewSoundManager::PlaySnowBubbleSounds() {
    walk(SnowBubbleSounds, SnowBubbleSoundsCount, 1, [] { return Random::looks.whole(1, 4); });
}

void NewSoundManager::PlayLv5Sounds(int HitSelect) {
    if (HitSelect == 0) playOwnClip(Lv5Sounds.at(0), 0.7f);
    if (HitSelect == 1) playOwnClip(Lv5Sounds.at(1), 0.4f);
}

}  // namespace lirrow
