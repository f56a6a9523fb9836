#pragma once

#include "menus/splash/FadeInAndOutPage.h"

namespace lirrow {

/// One page of the chain that opens the program. The last one leads to the title.
class SplashPage : public FadeInAndOutPage {
public:
    enum class STATE { NONE, TO_FULL, TO_DARK };

    STATE myState = STATE::NONE;
    float displayTime = 1;  ///< from the start of the fade-in to the start of the fade-out
    float fadeSp = 1.5f;
    Ref<SplashPage> nextScript;
    bool selfActivated = false;  ///< the first page

private:
    void onCreate() override { full_timer = displayTime; }
    void onFrame() override;
    void AwaitTurn();
    void Appear();
    void Leave();

    float full_timer = 0;
};

class ResolutionManager : public Behaviour {
public:
    static inline bool supportDevice = true;
};

/// Shown in place of the splash pages on a device that cannot run the game.
class DeviceWarning : public Behaviour {
public:
    Ref<SpriteRenderer> myRdr;

private:
    void onFrame() override;

    float alpha = 0;
};

}  // namespace lirrow
