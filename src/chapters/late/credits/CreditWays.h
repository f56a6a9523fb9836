#pragma once

#include "engine/canvas/Controls.h"
#include "engine/scene/Behaviour.h"

// The ways into the credits and out of them.

namespace lirrow {

/// Shows a button once the ending's zoom is complete, except in a pause.
class EndToCredits : public Behaviour {
public:
    Ref<Object> buttonGO;

private:
    void onCreate() override { buttonGO->setActive(false); }
    void onFrame() override;
};

/// What a button that leads to the credits does.
class ToCredits : public Behaviour {
public:
    bool showThank = false;
    float loadTime = 0.5f;

    void Click();

private:
    Routine loadCredit();

    bool clicked = false;
};

/// A button that shows for a while after any input. The input that woke it cannot also press it.
class SkipButton : public Behaviour {
public:
    Ref<Image> myIMG;
    Ref<CanvasGroup> textGroup;
    Ref<Button> myButton;
    bool toTitle = true, toCredits = false;  ///< with neither, it leads to the game
    bool creditShowThank = false;

    void Click();

private:
    void onStart() override { myButton->interactable = false; }
    void onFrame() override;
    void countDown(bool isHeld);
    Routine Skip(int levelIndex);

    static constexpr float ACTIVE_TIME = 3, imageAlpha = 0.47f;
    float alpha = 0, timer = 0;
    bool activate = false, clicked = false;
};

class CreditEnd : public Behaviour {
public:
    /// Fades out and returns to the title.
    Routine Back();
};

/// A finishing line: once star B has passed it, the screen fades and the game starts over.
class EndGame : public Behaviour {
public:
    static inline bool gameEnd = false;

    Ref<Object> bTr;
    float timer = 10;

private:
    void onStart() override { gameEnd = false; }
    void onFrame() override;
};

/// Starts the game over when star A has spent some seconds above the end of the flown credits.
class CreditLevelManager : public Behaviour {
public:
    float delayloadtime = 4;

private:
    void onFrame() override;

    static constexpr float endZ = 4523;
};

}  // namespace lirrow
