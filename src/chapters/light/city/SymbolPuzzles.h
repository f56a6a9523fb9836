#pragma once

#include "chapters/light/towers/StarPair.h"

namespace lirrow {

/// A building's symbol is complete: wakes its hidden star, and pulls the camera back the first time.
void celebrateSymbol(Ref<Object> myStar, bool& hasZoomed);

/// A puzzle that lights its building: a child "Symbol" of stars to charge, or a child "SymbolDrawingStar" to chase.
class Lv3SubLevelActivated : public Behaviour {
public:
    /// With `status`, hides every sprite of the target; without, fades them one frame further in.
    static void setinvisible(Object& Target, bool status);

    bool Pyramid = false;  ///< only reveals the next symbol, without a flash
    bool DrawLineStar = false;
    Ref<Object> myStar;
    Ref<Object> nextSymbol, nextTop;  ///< revealed by a symbol of stars
    Ref<Object> nextLightUp;          ///< lit by a drawn symbol
    float waitstarTime = 0;           ///< from the last star to the lighting
    Picture original;                 ///< the lit picture
    bool activated = false, lightened = false;

private:
    void onStart() override;
    void onFrame() override;
    void FollowDrawing();
    void FollowSymbol();
    void Flash();
    void EndFlash();
    void RevealNext() const;

    static constexpr float revealedAlpha = 0.4f, flashPeak = 0.8f;
    bool beginlight = false, hasZoomed = false;
    float lightAlpha = 0, LightUpAlpha = 0;
};

/// Flees from the stars, point by point, and so draws a symbol. At the end it lights its sibling "LightUp".
class Lv3SymbolDrawingStar : public Behaviour {
public:
    std::vector<Ref<Object>> Drawpoints;
    Ref<Object> myStar;
    float chargeRange = 6;
    float speed = 30;
    std::size_t i = 0;  ///< the point at which it stands, or to which it flies
    bool Escaping = false, SymbolActivated = false, lightened = false;

private:
    void onStart() override;
    void onFrame() override;
    void BeginEscape();
    void Escape();
    void LightUp();

    static constexpr float sparkleRange = 60;
    StarPair playerTr;
    Vec3 originalPosition;
    float startTime = 0, LightUpAlpha = 0;
    bool hasZoomed = false;
};

}  // namespace lirrow
