#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Behaviour.h"

// Small things that the developers tried out.

namespace lirrow {

/// Drifts toward the mouse.
class Prototype_2 : public Behaviour {
    void onFrame() override;
};

/// Once its parent's sub-level is complete, sends a few rounds of energy to other buildings.
class TestArchitectureBeam : public Behaviour {
public:
    std::vector<Ref<Object>> nextBuildings;

private:
    void onStart() override { start(ShootBeam()); }
    Routine ShootBeam();

    int count = 5;
};

/// Gives its renderer a wholly clear picture.
class TestEraser : public Behaviour {
    void onStart() override;
};

/// On a camera: the key P grabs the view and shows it as a sprite.
class TestSaveImage : public Behaviour {
public:
    Picture display;
    Ref<Object> mytester;  ///< carries the sprite

private:
    void onFrame() override;
    void onAfterRender() override;

    static constexpr float pixelsPerUnit = 40;
    bool grab = false;
};

/// Only names the stars and their mirror images.
class MirrorStars : public Behaviour {
public:
    Ref<Object> aTr, aTr2, bTr, bTr2;
};

/// Two stars fly on, with a stream of energy between them.
class EndingTest : public Behaviour {
public:
    Ref<Object> aTr, bTr;

private:
    void onFrame() override;

    static constexpr float interval = 0.1f, speed = 5;
    float timer = interval;
};

}  // namespace lirrow
