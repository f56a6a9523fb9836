#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Particles that start with chapter III.
class Lv3StarParticle : public Behaviour {
    void onFrame() override;
};

/// A sprite that fades away in chapter IV.
class Lv3BackgroundClear : public Behaviour {
public:
    float alphaSp = 0.2f;

private:
    void onFrame() override;
};

/// Scatters clouds over the rectangle of its object's x and y scale. Each shows one of the template's sprites.
class GoldCloudGenerator : public Behaviour {
public:
    Template cloudPrefab;
    int COUNT = 50;

private:
    void onStart() override;
};

/// Sways from side to side. Pieces above one another make a travelling wave.
class CosMovement : public Behaviour {
public:
    float A = 10;
    float w = 5;        ///< radians per second
    float zMod = 0.1f;  ///< radians per unit of height
    float phi = 0;      ///< in quarter turns

private:
    void onFrame() override;
};

}  // namespace lirrow
