#pragma once

#include "core/save/GameData.h"
#include "engine/canvas/Controls.h"
#include "engine/scene/Behaviour.h"

// The title's buttons that act at once.

namespace lirrow {

class iOSStartButton : public Behaviour {
public:
    void OnClick();
};

/// To the page behind the cover, and back from it.
class iOSToBack : public Behaviour {
public:
    void OnClick();
};

class iOStoWeb : public Behaviour {
public:
    std::string URL;

    void OnClick();
};

/// Bright while its language is the saved one, as is the image two levels above it.
class iOSLanguageSelect : public Behaviour {
public:
    LANGUAGE myLanguage = LANGUAGE::CN;
    Ref<Text> myTextImage;
    float darkAlpha = 0.5f;

    void OnClick();

private:
    void onCreate() override;
    void onFrame() override;

    Ref<Image> backImage;
    float backAlphaMax = 0, textAlpha = 0;
};

/// While two players are locked it shakes its head and tells why. Persistence unlocks everything.
class iOSTwoPlayersButton : public Behaviour {
public:
    static constexpr int tapsToUnlock = 20;

    Ref<Image> backIMG;
    Ref<CanvasGroup> hintIMG, lockIMG;
    Ref<Object> textTr;

    void OnClick();

private:
    void onFrame() override;
    void Refuse();
    void FadeHint();
    void Shake();

    static constexpr float backAlpha = 0.47f, unlockColor = 0.5f;
    static constexpr float WAVE_A_SET = 30, FADE_DELAY = 1;
    bool enalbe = false, hintFading = true;
    float hintAlpha = 0, fadeDelay = 0, waveT = 0, waveA = 0;
    int hitCount = 0;
};

/// Leads to the chapter pages. It and they are there only when the present mode has a chapter start.
class ToSelectLevel : public Behaviour {
public:
    std::vector<Ref<CanvasGroup>> myIMGs;
    Ref<Object> levelButtonHolder;

    void OnClick();

private:
    void onFrame() override;

    bool enable = false;
};

/// Pulses on the cover when two players have just been unlocked, until the player has seen the choice of mode.
class TwoPlayerUnlockHint : public Behaviour {
public:
    Ref<Image> myIMG;

    void OnClick();
    void HintShownDone();

private:
    void onCreate() override { myCanvasGroup = object().get<CanvasGroup>(); }
    void onFrame() override;
    void Pulse();

    static constexpr float shownAlpha = 0.5f, waveA = 0.3f, waveW = 3;
    Ref<CanvasGroup> myCanvasGroup;
    bool enable = false;
    float alpha = 0, sinAlpha = 0, waveT = 0;
};

/// Marks a button, and does nothing.
class iOSMenuButtonParent : public Behaviour {
public:
    enum class STATE { ENABLE, DISABLE, LOCKED };
    STATE myState = STATE::ENABLE;
};

}  // namespace lirrow
