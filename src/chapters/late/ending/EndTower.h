#pragma once

#include "chapters/late/ending/EndingScenery.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

/// Brings the tower from the distance into the play plane as star A climbs it.
class PillarMovingClose : public InGamePiece {
public:
    float farY = -200, closeY = 0;

private:
    void setUp() override;
    void onFrame() override;

    float bottomZ = 0, topZ = 0;
};

/// The tower's tip waits lower than it belongs, and grows to its place once star B has passed it.
class TowerTopGrow : public InGamePiece {
public:
    float deltaHeight = 0;

private:
    void setUp() override;
    void onFrame() override;
    void grow();

    static constexpr float ac = 30, speedMax = 15;
    float originZpos = 0, sp = 0;
    bool started = false, finish = false;
};

/// Every sprite under its object is as bright as the star at the tower's top.
class EndTowerLightUp : public Behaviour {
public:
    Ref<SpriteRenderer> centerStarRdr;

private:
    void onStart() override;
    void onFrame() override;
    void SetAlpha() const;

    std::vector<Ref<SpriteRenderer>> myRdrs;
    float alpha = 0;
};

// The towers of an earlier ending, tied to its heights.

/// Comes forward to the play plane while star B climbs from 1,600 to 2,000.
class TowerCloser : public Behaviour {
    void onFrame() override;
};

/// Waits at `beginZ`, and rises to where the scene placed it once star A is above 2,970.
class EndingTowerRising : public Behaviour {
public:
    float beginZ = 0;
    float risingSpeed = 10;

private:
    void onCreate() override { originalZ = object().z(); }
    void onStart() override { object().setZ(beginZ); }
    void onFrame() override;

    static constexpr float triggerZ = 2970, brakingRange = 10, braking = 3;
    float originalZ = 0;
};

/// Fades its sprites in once the rising tower's top is above 3,038.
class TopStarAppear : public Behaviour {
public:
    Ref<Object> myTopTowel;

private:
    void onFrame() override;

    static constexpr float appearZ = 3038;
    float myAlpha = 0;
};

}  // namespace lirrow
