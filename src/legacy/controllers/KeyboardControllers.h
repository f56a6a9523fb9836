#pragma once

#include "legacy/controllers/EarlierController.h"

// The first five controllers, oldest first. Keys alone steer them.

namespace lirrow {

/// Star B shies away from star A, and star A sways about star B's height.
class CharControl : public EarlierController {
public:
    CharControl();

private:
    void onFrame() override;
};

/// Star A gets a rise of its own, on the up and down keys.
class CharControl_upanddown : public EarlierController {
public:
    CharControl_upanddown();

private:
    void onStart() override;
    void onFrame() override;
    void SparkEffect(int star, float speed, float upSpeed);

    std::array<Ref<ParticleSystem>, 2> SparkParSys, SphereParSys;
};

/// Hits and snow arrive, and a dimmer look. The up key lets the pair rise however far apart.
class CharControl_upanddown2_lightdown : public EarlierController, public OwnFlags<CharControl_upanddown2_lightdown> {
public:
    CharControl_upanddown2_lightdown();

private:
    void onStart() override;
    void onFrame() override;
};

/// What the last two share: hits, snow and the end sequence.
class KeyboardJourney : public EarlierController {
protected:
    using EarlierController::EarlierController;

    void onStart() override;
    void onFrame() override;

private:
    virtual void steer() = 0;
    virtual void setRiseCap() {}
    virtual void carryB() {}
};

/// The first with an end sequence.
class CharControl_Nov22Copy : public KeyboardJourney, public OwnFlags<CharControl_Nov22Copy> {
public:
    CharControl_Nov22Copy();

private:
    void steer() override;
};

/// Star B is drawn to star A, and carried along in its wake.
class NewControl : public KeyboardJourney, public OwnFlags<NewControl> {
public:
    NewControl();

private:
    void steer() override;
    void setRiseCap() override;
    void carryB() override { dragB(); }
};

}  // namespace lirrow
