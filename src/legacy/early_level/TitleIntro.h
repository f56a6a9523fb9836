#pragma once

#include "engine/render/Picture.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

// The early title, from which a meteor falls into the game. Most of it moves by a step a frame.

namespace lirrow {

/// On the meteor: the first key hides the titles and lets it fall, into black and the main game.
class GameStart : public Behaviour {
public:
    static inline bool GameBegin = false;

    TextStyle starFont;
    Picture Black;
    bool copy2 = false;  ///< it drifts sideways, away from its clone

private:
    void onStart() override;
    void onFixedStep() override;
    void onDrawScreen() override;
    void begin();
    void hush();
    void drawTwoPlayerNotice();

    Ref<Object> title1, title2, credits;
    bool display2P = true;
    float Xspeed = 0;  ///< per fixed step
    float fallspeed = 0;
    float alphaFadeValue = 0, alphaWhite = 0;
};

/// Follows the falling meteor ever more tightly, and zooms the main camera in.
class FollowStar : public Behaviour {
    void onStart() override;
    void onFrame() override;
    void zoomIn();

    Ref<Object> myfallstar;
    float increment = 0, sizeshrink = 0.1f;
};

/// Falls along once the intro has begun, and comes forward when the meteor is well on its way.
class FinalMenuMeteor : public Behaviour {
public:
    Ref<Object> myChar;

private:
    void onStart() override { object().setY(-1); }
    void onFrame() override;

    float fallspeed = 0;
};

/// Falls from the start, ever faster.
class FallingStar : public Behaviour {
    void onFrame() override;

    float fallspeed = 0;
};

/// Sinks steadily once the meteor has fallen past the origin.
class Planefollow : public Behaviour {
public:
    Ref<Object> mychar;

private:
    void onFrame() override;
};

}  // namespace lirrow
