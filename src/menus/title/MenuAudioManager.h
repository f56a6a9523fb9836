#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The title's music, and the sounds that its buttons play. Each is a child of this object.
class MenuAudioManager : public Behaviour, public OnePerScene<MenuAudioManager> {
public:
    Ref<AudioSource> ObjMenuPad1, ObjMenuPad2, ObjMenuPad3;
    Ref<AudioSource> ObjMenuSpin;  ///< plays from the moment a game is started
    Ref<AudioSource> ObjStart, ObjChapter, ObjSinglePlayer, ObjTwoPlayer, ObjMenuError;

    // For the first and the second tap on a button
    Ref<AudioSource> ObjNewGame1, ObjNewGame2, ObjContinue1, ObjContinue2, ObjSideMode, ObjHugMode;
    Ref<AudioSource> ChapterI1, ChapterI2, ChapterII1, ChapterII2, ChapterIII1, ChapterIII2;
    Ref<AudioSource> ChapterIV1, ChapterIV2, ChapterV1, ChapterV2, ChapterVI1, ChapterVI2;

    float waitToFade = 21;  ///< seconds from the start of a game until the first two pads fade

    void PlaySinglePlayerSound() { ObjSinglePlayer->play(); }

private:
    void onStart() override;
    void onFrame() override;
    void PlayPads();
    void AccompanyOpening();

    static constexpr float restingVolume = 0.7f, lastSpinVolume = 0.5f;
    static constexpr float thirdPadFadesAt = 17;  ///< of `waitToFade`
};

}  // namespace lirrow
