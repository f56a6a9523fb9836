#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// What the pair and the camera see of a `LightStar`, a node of chapter II's network.
class LightNode : public Behaviour {
public:
    enum class STATE { NONE, DARK, TO_FULL, FULL };
    STATE myState = STATE::NONE;
};

/// What the camera sees of a light on a tree.
class TreeLight : public Behaviour {
public:
    bool TreeStarActivated = false;
};

/// What the pair sees of `WaveOnLake`.
class LakeRipples : public Behaviour, public OnePerScene<LakeRipples> {
public:
    Template waveTriplePrefab;  ///< laid where a star bounces off the water
};

}  // namespace lirrow
