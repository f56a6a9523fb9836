#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Behaviour.h"

// The ways in which older levels end.

namespace lirrow {

/// An invisible edge of the play area. Whatever touches it restarts the scene.
class abstractBoundary : public Behaviour {
    void onStart() override;
    void onTriggerEnter(Object& other) override;
};

/// Fades out as the camera nears its height, and then opens the scene "Start".
class Ending : public Behaviour {
public:
    Ref<Object> cameraTr;

private:
    void onFrame() override;

    static constexpr float fadeDistance = 10;
};

/// Covers the screen once star B has passed its height, and then opens the splash pages.
class EndAndBackToMainScenePlaceHolder : public Behaviour {
public:
    Ref<Object> bTr;
    Picture fadeTexture;
    float fadeTime = 3;  ///< the screen then stays covered for as long again

private:
    void onFrame() override;
    void onDrawScreen() override;

    bool isActivated = false;
    float alphaFadeValue = 0;
};

}  // namespace lirrow
