/*
 * Finds the title's sounds among the children and mixes its music in every frame. ObjMenuSpin
 * decides the course: while it is silent the pads play on, and once it plays, waitToFade counts
 * down and the pads fade out one group after another.
 */
#include "menus/title/MenuAudioManager.h"

#include "core/audio/Fades.h"

namespace lirrow {

// The pairs hold references to the fields, so the loop fills the fields themselves. A new sound
// needs its field, an entry here and a child of that name.
void MenuAudioManager::onStart() {
    // clang-format off
    const std::pair<Ref<AudioSource>&, const char*> sources[] = {
        {ObjMenuPad1, "MenuPad1"}, {ObjMenuPad2, "MenuPad2"}, {ObjMenuPad3, "MenuPad3"}, {ObjMenuSpin, "MenuSpin"},
        {ObjStart, "Start"}, {ObjChapter, "Chapter"}, {ObjMenuError, "Error"},
        {ObjSinglePlayer, "SinglePlayer"}, {ObjTwoPlayer, "TwoPlayer"},
        {ObjNewGame1, "NewGame1"},         {ObjNewGame2, "NewGame2"},
        {ObjContinue1, "Continue1"},       {ObjContinue2, "Continue2"},
        {ObjSideMode, "SideMode"},         {ObjHugMode, "HugMode"},
        {ChapterI1, "ChapterI-1"},         {ChapterI2, "ChapterI-2"},
        {ChapterII1, "ChapterII-1"},       {ChapterII2, "ChapterII-2"},
        {ChapterIII1, "ChapterIII-1"},     {ChapterIII2, "ChapterIII-2"},
        {ChapterIV1, "ChapterIV-1"},       {ChapterIV2, "ChapterIV-2"},
        {ChapterV1, "ChapterV-1"},         {ChapterV2, "ChapterV-2"},
        {ChapterVI1, "ChapterVI-1"},       {ChapterVI2, "ChapterVI-2"},
    };
    // clang-format on
    for (const auto& [source, name] : sources) source = object().child(name).get<AudioSource>();
}

void MenuAudioManager::onFrame() { ObjMenuSpin->isPlaying() ? AccompanyOpening() : PlayPads(); }

void MenuAudioManager::PlayPads() {
    for (AudioSource& pad : {ObjMenuPad1, ObjMenuPad2, ObjMenuPad3}) pad.playIfStopped();
    fadeUp(ObjMenuPad1, restingVolume, 4);
}

void MenuAudioManager::AccompanyOpening() {
    waitToFade -= Time::delta();
    // The count falls from 21, so the third pad begins to fade after 4 seconds, the other two
    // after 21.
    if (waitToFade < thirdPadFadesAt) fadeDown(ObjMenuPad3, 0, 2, /*stopsWhenSilent=*/true);
    if (waitToFade >= 0) {
        for (AudioSource& pad : {ObjMenuPad1, ObjMenuPad2}) fadeUp(pad, 1, 2);
        return;
    }
    for (AudioSource& pad : {ObjMenuPad1, ObjMenuPad2}) fadeDown(pad, 0, 5, /*stopsWhenSilent=*/true);
    // The spin is lowered but not stopped: if it fell silent, onFrame would turn to PlayPads and
    // start the pads again.
    fadeDown(ObjMenuSpin, lastSpinVolume, 10);
}

}  // namespace lirrow
