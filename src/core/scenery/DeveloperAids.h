#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Runs its particles at three times their speed; the key P slows them to a stop and sets them going again.
class ParticleTest : public Behaviour {
    void onFrame() override;

    float playbackSpeed = 1;
    bool isPaused = false;
};

/// Outlines a ball round its object, and a ray to the front.
class DrawGizmos : public Behaviour {
public:
    float size = 80;
    Color sphereColor = rgb(0xffe066), rayColor = rgb(0x66ccff);

private:
    void onDrawOutlines() override;
};

/// Outlines a flat box as large as its object's x and z scale.
class DrawGizmosCube : public Behaviour {
public:
    Color color = rgb(0xffe066);

private:
    void onDrawOutlines() override;
};

/// These three only mark their objects.
class TestCharacterManager : public Behaviour {};
class TopLightUnlockMyst : public Behaviour {};
class FadingFont : public Behaviour {};

}  // namespace lirrow
