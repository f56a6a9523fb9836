#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The warmth round one star: it swells while the two keep close, and gutters in a gust.
class SnowCharWarmLightManager : public Behaviour {
public:
    bool Char1 = false;  ///< star A's, the smaller

private:
    struct Warmth {
        float size = 0, alpha = 0;
    };

    void onStart() override;
    void onFrame() override;
    Warmth Wanted() const;
    void Flicker();

    static constexpr float MAX_SIZE_SET = 5, MAX_ALPHA = 210 / 255.f, WIN_SIZE_SET = 2, WIN_ALPHA_SET = 100 / 255.f;
    static constexpr float SIZE_SP = 2, ALPHA_SP = 0.5f, FLICKER_ALPHA_MAX = 0.2f, range = 15;
    float myAlpha = 0, mySize = 0.6f, flickering = 0, flickeringAlphaSet = 0, fallingMark = 0;
    Ref<SpriteRenderer> myRdr;
};

/// A light that fades in up to its alpha in the scene, and goes out shortly before the third checkpoint.
class ClimbLight : public Behaviour {
protected:
    void onStart() override;
    void Show() { myRdr->color.a = myAlpha; }
    void Brighten();
    void Dim();
    bool AtEndPoint() const;

private:
    float EndPoint = 0, myAlpha = 0, originalAlpha = 0;
    Ref<SpriteRenderer> myRdr;
};

/// Star B's, which comes on once it has been far ahead of star A.
class SnowLvStarLight : public ClimbLight {
public:
    static inline bool StartLight = false;

private:
    void onStart() override;
    void onFrame() override;
};

/// Star A's, which is kindled by star B's and grows beside it.
class Char1SnowLight : public ClimbLight {
    void onStart() override;
    void onFrame() override;

    Ref<Object> Char2SnowLight;
};

/// Shares another light's colour throughout the snow chapter.
class CharSnowLightCenter : public Behaviour {
public:
    Ref<Object> mySnowLight;

private:
    void onFrame() override;
};

}  // namespace lirrow
