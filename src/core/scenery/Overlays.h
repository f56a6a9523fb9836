#pragma once

#include <array>
#include <span>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

// Scenery that shades, covers or softens the view.

namespace lirrow {

/// A black cover under the camera that thickens as the pair strays from a landscape.
class BlackFadeFollow : public Behaviour {
public:
    Ref<Object> myLandscape;  ///< has a `BackgroundBoundary`
    Ref<Object> myCamera;
    float boundaryRange = 400;

private:
    void onStart() override { object().get<SpriteRenderer>().setEnabled(true); }
    void onFrame() override;

    float BlackFadeAlpha = 0;
};

/// One half of a dark gate, which slides away from the middle once star A has come near.
class BlackMaskMove : public Behaviour {
public:
    bool GateUnlocked = false;
    std::array<Ref<Object>, 2> playerTr;
    float blackMoveSpeed = 2;

private:
    void onFrame() override;
};

/// The vignette of the snow, the meteors and the ending.
class VisionFocus : public Behaviour {
public:
    Color snowColor = white, meteorColor = black;

private:
    void onStart() override;
    void onFrame() override;
    static float TargetAlpha();

    static constexpr float SNOW_ALPHA = 1, METEOR_ALPHA = 0.2f, FALL_ALPHA = 0.8f, BURNING_ALPHA = 0.5f,
                           DEATH_ALPHA = 0.8f;
    Ref<SpriteRenderer> sprite;
    float alpha = 0;
    Color myColor;
    bool activated = false;
};

/// The vignette that frames a screenshot.
class VisionFocusScreenshot : public Behaviour {
    void onFrame() override;
    static float Alpha();
};

/// Gives its sprite a blurred copy of its picture, of the same size and pivot.
class SpriteBlur : public Behaviour {
public:
    /// Makes the copy, in one four-tap pass for each offset.
    using Shader = Picture (*)(const Picture&, std::span<const float> offsets);

    int iterations = 3;
    float blurSpread = 0.6f;
    Shader blurShader = nullptr;

private:
    void onStart() override;
};

/// Lets a fog thin out wherever the camera on this object sees light.
class FogMaskCamera : public Behaviour {
public:
    Ref<Renderer> material;  ///< the renderer whose material it is

private:
    void onStart() override;
    void onDrawOutlines() override;
};

}  // namespace lirrow
