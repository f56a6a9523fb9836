#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// What the chapter starts need of chapter III.
struct CityParts {
    Ref<Object> dive, stormGate;
    std::vector<Ref<SpriteRenderer>> treeFront;  ///< the cloud before the world tree's roots
};

/// Chapter III, and the lift up the world tree that follows it.
CityParts addCity(Object& root);

/// A side scene: the city's outskirts, with its pickups, light towers, pyramid symbols and line star.
void buildLightTowers(Object& root);

}  // namespace lirrow
