#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// A faint square drawn where its object first was on the screen. It answers only the first finger to land.
class iOS_Button : public Behaviour {
public:
    float size = 80;  ///< pixels: the square's side, and the radius within which a touch counts
    Picture myTextureDefualt;

    bool PressedButton() const;

private:
    virtual void PressedButtonEffect() {}
    virtual Picture currentTexture() const { return myTextureDefualt; }

    void onStart() override;
    void onFrame() override;
    void onDrawScreen() override;

    Vec2 screenPos;
    bool isTouching = false;
};

class iOS_PauseAndContinue : public iOS_Button {
public:
    Picture pauseButton, continueButton;

private:
    void PressedButtonEffect() override;
    Picture currentTexture() const override;
};

/// Back to the title.
class iOS_Restart : public iOS_Button {
    void PressedButtonEffect() override;
};

}  // namespace lirrow
