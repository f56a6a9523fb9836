#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Arrows under a star on the lake. They rest while its player has lately steered both ways.
class ControlUI : public Behaviour {
public:
    std::vector<Ref<SpriteRenderer>> mySprite;
    bool isPlayer2 = false;
    float showHeight = 2;          ///< the hint fades out over this much of the star's rise
    float pushedRefreshTime = 20;  ///< seconds for which a direction stays learned

protected:
    bool IsPlaying() const;
    void SetShowHint(bool wanted);

    bool showHint = true, pushedLeft = false, pushedRight = false;
    float alpha = 0;
    float toAlphaSetRatio = 1;  ///< eases the alpha over to its new course when `showHint` changes

private:
    virtual void SetSprite() { mySprite = object().getAllInChildren<SpriteRenderer>(); }
    virtual void SetUIPos() { object().setX(playerTr->x()); }
    virtual void ShowHintManager() { SetShowHint(IsPlaying() && !(pushedLeft && pushedRight)); }
    virtual void TurnOnAndOffHintAfterControlLearned();
    virtual void SetAlphaEngine();

    void onStart() override;
    void onFrame() override;

    Ref<Object> playerTr;
    float leftTimer = 0, rightTimer = 0;
};

/// Stays where the scene put it, and shows the sprites that the scene gave it.
class iOS_ControlUIButton : public ControlUI {
    void SetSprite() override {}
    void SetUIPos() override {}
};

/// Likewise, but for one direction alone.
class iOSArrowIndependent : public ControlUI {
public:
    bool isLeft = false;

private:
    void SetSprite() override {}
    void SetUIPos() override {}
    void ShowHintManager() override { SetShowHint(IsPlaying() && !(isLeft ? pushedLeft : pushedRight)); }
};

/// Two pictures that blink in turn, fixed on the screen.
class iOS_ControlUI : public ControlUI {
public:
    std::array<Ref<SpriteRenderer>, 2> mySprites;
    float sp = 2;  ///< radians per second

private:
    void SetSprite() override {}
    void SetUIPos() override;
    void SetAlphaEngine() override;

    float alphaMod = 0;
};

/// A picture of the controls, its child "KeyboardArrow", that lies where a star came down on the lake.
class LandingHint : public Behaviour {
public:
    float showHeight = 2, showWidth = 30;  ///< how far the star may rise and stray before the hint is gone
    bool showHint = true;

protected:
    void onStart() override;

    Ref<Object> playerTr;
    float alpha = 0;

private:
    /// `nearness` is 1 with the star on the hint, and 0 at the edge of its reach.
    virtual void Show(float nearness) = 0;
    virtual void Hide() = 0;
    void onFrame() override;

    Ref<SpriteRenderer> myRdr;
    bool landed = false;
};

class KeyBoardUI : public LandingHint {
public:
    bool isP2 = false;

private:
    void onStart() override;
    void Show(float nearness) override { alpha = nearness; }
    void Hide() override { alpha = 0; }
};

class PS4UI : public LandingHint {
    void Show(float nearness) override;
    void Hide() override;
};

/// Shows the first player's hint for the device at hand, and no hint under the pause menu.
class HintForDevice : public Behaviour {
public:
    Ref<Object> keyboardHint, gamepadHint, secondPlayerHint;

private:
    void onFrame() override;
};

/// The arrow keys, blinking beside a star until one of them is pressed.
class MinimalismControl : public Behaviour {
public:
    Ref<Object> playerTr;
    Picture controlTexture;

private:
    void onFrame() override;
    void onDrawScreen() override;

    float alpha = 0;
    bool cancelDisplay = false;
};

}  // namespace lirrow
