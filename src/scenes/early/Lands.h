#pragma once

#include "engine/scene/Object.h"

// What the earlier levels are flown in. Each stands on z 0, reaches up to `top`, and has no end to either side.

namespace lirrow::early {

void addLakeside(Object& root, float top);
void addDuskCity(Object& root, float top);
void addSnowPeaks(Object& root, float top);
void addRuinedSky(Object& root, float top);
void addDawnClouds(Object& root, float top);

}  // namespace lirrow::early
