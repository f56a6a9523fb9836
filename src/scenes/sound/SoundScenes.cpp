/*
 * Builds the objects that carry sounds. Sources are made in addSound, which the loop and group
 * helpers call before adding their flags or children, and a container is such a group with an
 * AudioContainer on its parent. addTitleSounds uses the same call to fill a manager with named
 * children, so a renamed child is no longer found by code that looks it up by name.
 */
#include "scenes/sound/SoundScenes.h"

namespace lirrow {

AudioSource& addSound(Object& object, Clip clip, float volume) { return object.add<AudioSource>(clip, volume); }

AudioSource& addLoop(Object& object, Clip clip, float volume) {
    AudioSource& source = addSound(object, clip, volume);
    source.loops = source.playsOnEnable = true;
    return source;
}

Object& addSoundGroup(Object& parent, std::string_view name, std::string_view takes, int count) {
    Object& group = parent.addChild(name);
    // Takes count from 1: a `takes` of "step" and a count of 2 give the clips step_1 and step_2. A
    // count of 0 leaves an empty group.
    for (int take = 1; take <= count; ++take) addSound(group.addChild("Take"), format("{}_{}", takes, take));
    return group;
}

AudioContainer& addSoundContainer(Object& parent, std::string_view name, std::string_view takes, int count) {
    return addSoundGroup(parent, name, takes, count).add<AudioContainer>();
}

void addTitleSounds(Object& manager) {
    addSound(manager.addChild("MenuPad1"), "music/menu_pad_1", 0).loops = true;
    addSound(manager.addChild("MenuPad2"), "music/menu_pad_2", 0.7f).loops = true;
    addSound(manager.addChild("MenuPad3"), "music/menu_pad_3").loops = true;
    addSound(manager.addChild("MenuSpin"), "music/menu_spin");

    constexpr std::pair<const char*, const char*> taps[] = {
        {"Start", "start"},          {"Chapter", "chapters"},       {"Error", "error"},
        {"NewGame1", "new_game_1"},  {"NewGame2", "new_game_2"},    {"Continue1", "continue_1"},
        {"Continue2", "continue_2"}, {"SinglePlayer", "players_1"}, {"TwoPlayer", "players_2"},
        {"SideMode", "scheme_1"},    {"HugMode", "scheme_2"},
    };
    for (const auto& [child, clip] : taps) addSound(manager.addChild(child), format("sounds/menu_{}", clip));

    // The number runs alongside the numeral, so ChapterIV-1 gets sounds/menu_select_chapter_4.
    for (int number = 1; const char* chapter : {"I", "II", "III", "IV", "V", "VI"}) {
        addSound(manager.addChild(format("Chapter{}-1", chapter)), format("sounds/menu_select_chapter_{}", number));
        addSound(manager.addChild(format("Chapter{}-2", chapter)), format("sounds/menu_enter_chapter_{}", number));
        ++number;
    }
}

}  // namespace lirrow
