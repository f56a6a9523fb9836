#pragma once

#include "chapters/light/towers/StarPair.h"

namespace lirrow {

/// The push that a light gives both stars while they are in it.
class Updraught {
public:
    static float LimitValue(float val, float min, float max);

    float upSpeedBoost = 0;
    float upSpeedBoostMax = 10, upSpeedBoostAc = 10;

protected:
    void Lift(const StarPair& stars, bool inside);
};

/// A light that wakes, and lifts the pair, once every symbol star under it is charged.
class LightBoost : public Behaviour, public Updraught {
public:
    StarPair playerTr;
    float boostRangeX = 20, boostRangeY = 80;  ///< to either side, and above and below
    bool beginBoost = false;

private:
    void onFrame() override;

    float LightAlpha = 0;
};

/// A beam as long as its object's z scale. It starts empty and grows from a fixed bottom.
class GrowingBeam : public Behaviour {
public:
    void Housecharging();
    /// At half the speed of growth.
    void Housedecreasing();

    float scaleSpeed = 0;  ///< units per second

protected:
    void onStart() override;
    virtual float FullLength() const = 0;
    float Length() const { return object().localScale().z; }
    Vec3 End(float side) const { return object().position() + zAxis * (side * Length() / 2); }

    static constexpr float leastShown = 0.01f;

private:
    void Lengthen(float by);
};

/// The beam in a tower. It fills while the stars stand at the tower, and drains while they are beside it.
class TowerBeam : public GrowingBeam {
public:
    StarPair playerTr;
    Ref<Object> myTower;  ///< its x scale is the width that counts, its z scale the full length
    Vec3 TopPosition;

protected:
    float FullLength() const override { return myTower->localScale().z; }
    /// Returns whether it is full.
    bool Fill(bool chargeDone, int starsNeeded);
    bool InXBand(const Object& star) const;
};

/// A tower that either star fills. Once full it clears its clouds and lifts the pair above its top.
class LightHouse : public TowerBeam, public Updraught {
public:
    Ref<Object> myCloud;      ///< the parent of its `ClearDarkCloud`s
    Ref<Object> myParticle;   ///< emits once it is full
    bool unlockable = false;  ///< leaves the clouds alone
    float boostDist = 0;
    bool chargeDone = false;

private:
    void onStart() override;
    void onFrame() override;
};

/// A tower that both stars must fill together. Until one of the scene's is full, star B is kept hit.
class LightHouseForTwo : public TowerBeam {
public:
    static inline bool chargeDone = false;

private:
    void onStart() override;
    void onFrame() override;
};

/// A flight of light that grows while the beam of its base reaches it.
class StairBeam : public GrowingBeam {
public:
    Ref<Object> mybase;
    Vec3 BottomPosition;

private:
    void onCreate() override { originalscale = object().localScale(); }
    void onFrame() override;
    float FullLength() const override { return originalscale.z; }
    virtual const TowerBeam& Base() const = 0;

    Vec3 originalscale;
};

class LightStair : public StairBeam {
    const TowerBeam& Base() const override { return mybase->get<LightHouse>(); }
};

class LightStairForTwo : public StairBeam {
    const TowerBeam& Base() const override { return mybase->get<LightHouseForTwo>(); }
};

}  // namespace lirrow
