#pragma once

#include "chapters/light/towers/StarPair.h"

namespace lirrow {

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
    void Brighten(const Object& building) const;
    void Dim(const Object& building) const;

    static constexpr float pushAc = 80, coastDe = 30, topSpeed = 50;
    static constexpr float reach = 0.5f, flashPeak = 0.8f;
    StarPair playerTr;
    Ref<Object> currentTarget;
    std::array<bool, 3> targetActivated{};
    float speed = 0, step = 0;
};

}  // namespace lirrow
