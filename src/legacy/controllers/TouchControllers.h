#pragma once

#include "legacy/controllers/EarlierController.h"

// The four later controllers: they take touch, star B dances, and in the end the stars merge.

namespace lirrow {

/// What the four share.
class DancingController : public EarlierController {
public:
    Ref<Object> endPointTr;  ///< where the last rise leads

protected:
    using EarlierController::EarlierController;

    void onStart() override;
    void onFrame() override;

    /// Which way the player steers star A.
    virtual float readSteering();
    virtual void accelerateStarB() { accelerateB(Elevating()); }
    virtual bool dances() const { return true; }
    virtual void SphereBrightness();

    bool Elevating() const;
    /// Left or right of the middle of the screen, but for a narrow band.
    static float sideOfScreen(float x);
    static float touchSide();
    static bool steeringKeyReleased();
    void easeSteeringGlow(bool steering, bool released);
    float heartbeat() const { return pulse(1, 0.005f, 0.7f, 0.3f); }

    float steeringSide = 0;  ///< this frame's
    float controlBrightnessMod = 1;
    float brightnessFaintMod = tuning.faints ? 0 : 1;  ///< also slows star B's rise

private:
    void HorizontalControl();
    void shrinkRange();
    void VerticalMovement();
    void NPCHorizontalMovement();

    float controlReleasedTimer = 0;
};

/// Star B is drawn to star A.
class CharControlEnergy : public DancingController, public OwnFlags<CharControlEnergy> {
public:
    CharControlEnergy();
};

/// Once it has touched the ground, star B climbs steadily whatever the stars do.
class CharControl_tutorial : public DancingController, public OwnFlags<CharControl_tutorial> {
public:
    CharControl_tutorial();

private:
    void accelerateStarB() override {}
};

/// What the last two add: mirror images, fainting, and steering by the pointer.
class MirroredController : public DancingController {
public:
    Ref<Object> a2Tr, b2Tr;     ///< only their glow is set here
    bool isWindowsPad = false;  ///< after a first click, the pointer steers by where it rests

protected:
    using DancingController::DancingController;

    void onStart() override;
    /// The arrow keys count only where they are allowed.
    float readAllSteering(bool leftArrowAllowed, bool rightArrowAllowed);
    void easeFaint();

private:
    bool useCursor = false;
};

/// Works beside `FadeBoundary`, which holds the pair inside the play area.
class ControlTest : public MirroredController, public OwnFlags<ControlTest> {
public:
    ControlTest();

    bool aojiao = false;  ///< a haughty star B: it flees with all its might, and does not dance

private:
    void onStart() override;
    float readSteering() override;
    bool dances() const override { return !aojiao; }
    void SphereBrightness() override;
};

/// The forerunner of `CharacterManager`. The older level scripts talk to it through `EarlierFlags`.
class CharControl_upanddown2 : public MirroredController, public EarlierFlags {
public:
    CharControl_upanddown2();

private:
    void onStart() override;
    void onFrame() override;
    float readSteering() override { return readAllSteering(true, true); }
    void SphereBrightness() override;
    void EmitEnergy();

    bool energyTransitAlready = false;
    float bEnergyBrightnessMod = 0;
};

}  // namespace lirrow
