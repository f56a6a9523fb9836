#pragma once

#include "core/shared_state/FrontEnd.h"
#include "engine/render/Picture.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The demonstration build: the computer plays until someone presses a key, and the game ends at chapter III.
class DemoEnds : public Behaviour, public Demo {
public:
    Picture texture;
    TextStyle mySkin, waterMarkSkin;  ///< their sizes are for a canvas, and grow with the window
    bool autoRestart = true;          ///< a game that nobody plays goes back to the splash pages
    bool AIDemoMod = true;            ///< the computer may play

    const std::string& caption() const { return text; }

private:
    void onFrame() override;
    void onDrawScreen() override;
    Routine EndDemo();
    Routine ShowCaption(std::string words);
    Routine Restart();

    static constexpr float FADE_DELAY = 5, WHITE_FADE_TIME = 5;
    static constexpr float TEXT_FADE_TIME = 2, TEXT_LIFE = 1, TEXT_GAP = 0.5f;
    bool triggered = false;
    float backAlpha = 0, backGrayscale = 1, textAlpha = 0;
    std::string text;
};

/// A marker without behaviour.
class DemoEndsHere : public Behaviour {};

}  // namespace lirrow
