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
    void RevealNext() const;
    bool WaitIsOver();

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

/// A star that the pair pushes past three buildings, which light, to a fourth target, which opens the way on.
class Lv3LineMoveStar : public Behaviour {
public:
    static inline bool Levelunlocked = false;

    Ref<Object> targetStar1, targetStar2, targetStar3, targetStar4;  ///< each a child of its building
    Ref<Object> myparticle, Mycheckpoint, mystTr;
    Picture original;  ///< a building's lit picture
    float chargeRange = 6;

private:
    void onStart() override;
    void onFrame() override;
    void Accelerate();
    void PassTargets();
    void Unlock() const;
    void Brighten(const Object& target) const;
    void Dim(const Object& target) const;

    static constexpr float pushAc = 80, coastDe = 30, topSpeed = 50;
    static constexpr float reach = 0.5f, flashPeak = 0.8f;
    StarPair playerTr;
    Ref<Object> currentTarget;
    std::array<bool, 3> targetActivated{};
    float speed = 0, step = 0;
};

}  // namespace lirrow
