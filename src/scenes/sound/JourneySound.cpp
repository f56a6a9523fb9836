/*
 * Builds two trees of audio sources, one for sound effects and one for music, each under a manager
 * object. Music comes from a table, where each row becomes a child with its own source, and its
 * kind decides looping and autoplay. Effects are grouped by chapter under named children. Loops
 * that begin unheard share one helper, which puts the source one level below the object that it is
 * given.
 */
#include "core/audio/NewMusicManager.h"
#include "core/audio/NewSoundManager.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

/// A track that begins at volume 0 is faded in by the director.
struct Track {
    // Once and Loop wait to be started, while LoopFromLoad plays as soon as its object is enabled.
    enum Kind { Once, Loop, LoopFromLoad };

    const char* child;
    const char* clip;
    Kind kind;
    // Rows that leave this out play at full volume.
    float volume = 1;
};

// The child name and the clip name are independent: the first becomes the object's name, the
// second the file under music/. A row changes nothing but its own source.
constexpr Track tracks[] = {
    {"Night", "night", Track::LoopFromLoad},
    {"NightPiano", "night_piano", Track::Loop},
    {"Lv2Pad", "dark_pad", Track::Loop},
    // These two run unheard until they are wanted, so that one fades into the other in step.
    {"Lv2BGMPart1", "dark_alone", Track::LoopFromLoad, 0},
    {"Lv2BGMPart2", "dark_together", Track::LoopFromLoad, 0},
    {"Lv2To3Part1", "threshold", Track::Loop},
    {"Lv2To3Part2", "sunrise", Track::Once},
    {"Fly", "fly", Track::Loop, 0.5f},
    {"SpeedingDemo", "speeding", Track::Once},
    {"Wind", "wind", Track::Loop},
    {"SnowQuiet", "snow_quiet", Track::Loop},
    {"Meteor1", "meteor_pulse", Track::Loop, 0},
    {"Meteor3", "meteor_sky", Track::Loop},
    {"DeathDemo", "fall", Track::Once},
    {"BurningA1-4", "burning_ground", Track::Loop, 0},
    {"BurningB1", "burning_piano", Track::Loop},
    {"BurningB2-4", "burning_violins", Track::Loop, 0},
    {"BurningC1-2", "burning_harp", Track::Loop},
    {"BurningC3-4", "burning_rush", Track::Loop, 0},
    {"BurningD2-4", "burning_horns", Track::Loop, 0},
    {"BurningE1-2", "burning_heart", Track::Loop},
    {"BurningE3-4", "burning_drums", Track::Loop, 0},
    {"BurningE5", "burning_bells", Track::Loop, 0},
    {"BurningF4", "burning_choir", Track::Loop, 0},
    {"DeathandRebirth", "rebirth", Track::Once},
    {"DeathandRebirthChoir", "rebirth_choir", Track::Once, 0},
    {"DeathandRebirth Ending", "afterglow", Track::Once},
    {"DeathandRebirth EndingPad1", "afterglow_low", Track::Loop},
    {"DeathandRebirth EndingPad2", "afterglow_high", Track::Loop},
    {"EndingSong", "ending_song", Track::Once},
};

// The source is on a new child named Loop, not on the group itself. Volume is 0 and playback is
// not requested here, so it has to be both started and raised.
void addSilentLoop(Object& group, Clip clip) { addSound(group.addChild("Loop"), clip, 0).loops = true; }

void addLightNodeSounds(Object& bank) {
    addSoundGroup(bank, "Lv2SoundsPart1_1", "sounds/node_low", 4);
    addSoundGroup(bank, "Lv2SoundsPart1_2", "sounds/node_middle", 4);
    addSoundGroup(bank, "Lv2SoundsPart1_3", "sounds/node_high", 4);
    addSoundGroup(bank, "Lv2SoundsPart2_1", "sounds/node_bright", 4);
    addSoundGroup(bank, "Lv2SoundsPart2_2", "sounds/node_top", 4);
    addSoundGroup(bank, "Lv2SoundsSeries1", "sounds/node_series", 8);
    addSound(bank.addChild("Lv2GatingSound"), "sounds/gate_open");
    addSound(bank.addChild("Lv3GatingSound"), "sounds/top_light");

    // The line sounds get a parent of their own, with one group for each number of lines up to
    // four and one for five or more.
    Object& lines = bank.addChild("Lv2LaserSounds");
    addSoundGroup(lines, "1Lines", "sounds/lines_1", 3);
    addSoundGroup(lines, "2Lines", "sounds/lines_2", 3);
    addSoundGroup(lines, "3Lines", "sounds/lines_3", 3);
    addSoundGroup(lines, "4Lines", "sounds/lines_4", 9);
    addSoundGroup(lines, "5+Lines", "sounds/lines_5", 3);
}

void addSnowSounds(Object& bank) {
    addSoundGroup(bank, "SnowStairSounds", "sounds/stair", 12);
    addSoundGroup(bank, "SnowBubbleSounds", "sounds/bubble", 8);
    // The gust loop ends up at SnowWindSounds/Loop, so code that looks for a source on
    // SnowWindSounds itself must go one level down.
    addSilentLoop(bank.addChild("SnowWindSounds"), "sounds/gust");
}

void addMeteorSounds(Object& bank) {
    Object& strikes = bank.addChild("Lv5Sounds");
    // Both children are named Strike, so only their order tells them apart: the meteor first, then
    // the nebula. Keep the order when adding a clip.
    for (const Clip clip : {"sounds/meteor_strike", "sounds/nebula_strike"}) addSound(strikes.addChild("Strike"), clip);
    Object& nebulae = bank.addChild("NebulaSounds");
    // These three share the name Loop as well, so their order is lifting, deep, murmur.
    for (const Clip clip : {"sounds/nebula_lifting", "sounds/nebula_deep", "sounds/nebula_murmur"}) {
        addSilentLoop(nebulae, clip);
    }
}

}  // namespace

void addSoundBank(Object& root) {
    Object& bank = root.addChild("SoundManager");
    // This source belongs to the bank itself and is separate from those in its children.
    bank.add<AudioSource>();
    bank.add<NewSoundManager>();
    addSoundGroup(bank, "Lv1Lv2Sounds", "sounds/chime", 10);
    addLightNodeSounds(bank);
    addSoundGroup(bank, "Lv3Sounds", "sounds/city_chime", 8);
    addSound(bank.addChild("Lv3BuildingLightUpSound"), "sounds/building_lit");
    addSoundGroup(bank, "SpeedingSounds", "sounds/speeding", 12);
    addSnowSounds(bank);
    addMeteorSounds(bank);
}

void addMusicDirector(Object& root) {
    Object& director = root.addChild("MusicManager");
    director.add<NewMusicManager>();
    for (const Track& track : tracks) {
        AudioSource& source = addSound(director.addChild(track.child), format("music/{}", track.clip), track.volume);
        // Both flags are written for every row. Night loops and starts at once, NightPiano loops
        // but waits, and Lv2To3Part2 does neither.
        source.loops = track.kind != Track::Once;
        // The two Lv2BGM parts start together through this flag, at volume 0, which is what keeps
        // them in step.
        source.playsOnEnable = track.kind == Track::LoopFromLoad;
    }
    Object& buildings = director.addChild("Lv3BuildingMusics");
    // Counts from 1 to 5 inclusive to match the file names, building_1 to building_5. The loops
    // are added in that order and all bear the same name.
    for (int number = 1; number <= 5; ++number) addSilentLoop(buildings, format("music/building_{}", number));
}

}  // namespace lirrow
