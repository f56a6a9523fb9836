#pragma once

#include "menus/title/TitleScreenManager.h"

namespace lirrow {

/// A column of sprites, chosen among by the arrow keys and confirmed by Return or Space.
class ManuManager : public Behaviour {
public:
    std::vector<Ref<Object>> Options;  ///< top to bottom; each has a sprite and a `ManuOptions`
    Ref<Object> arrowTr;
    int currentOption = 0;
    bool isInGameMenu = false;  ///< stays usable after a choice, where others fade away

private:
    void onFrame() override;
    void ReadKeys();

    float selectedAlpha = 1, unselectedAlpha = 0.5f, arrowAlpha = 1;
    bool disable = false;
};

class ManuOptions : public Behaviour {
public:
    virtual void Activate() {}
};

class BackToMenu : public ManuOptions {
public:
    void Activate() override;
};

class Continue : public ManuOptions {
public:
    void Activate() override;
};

class Quit : public ManuOptions {
public:
    void Activate() override;
};

class SinglePlayerStart : public ManuOptions {
public:
    Ref<TitleScreenManager> titleScript;

    void Activate() override;
};

class TwoPlayerStart : public ManuOptions {
public:
    Ref<TitleScreenManager> titleScript;

    void Activate() override;
};

}  // namespace lirrow
