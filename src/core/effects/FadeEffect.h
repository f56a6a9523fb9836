#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Fades the whole screen to and from black. A scene that holds one opens with a fade from black.
class FadeEffect : public Behaviour {
public:
    /// From full black.
    static void FadeIn(float time, float _delay);
    /// From the present opacity.
    static void FadeOut(float time, float _delay);
    /// Turns a running fade-out back, from the opacity that it has reached.
    static void FadeOutReverse(float time, float _delay);

    static inline float alphaFadeValue = 1;  ///< a fade ends one step past 0 or 1
    static inline bool fadeIn = true;

    Picture fadeTexture;

private:
    void onCreate() override;
    void onFrame() override;
    void onDrawScreen() override;

    static inline float fadeTime = 0, delay = 0;
    static inline bool startFadeIn = false, startFadeOut = false;
};

}  // namespace lirrow
