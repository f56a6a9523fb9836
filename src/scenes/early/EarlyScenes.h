#pragma once

#include "engine/scene/Object.h"

// A side scene for each of the earlier controllers, oldest first.

namespace lirrow::early {

void buildFirstFlight(Object& root);
void buildRooftops(Object& root);
void buildDimLights(Object& root);
void buildMeteorNight(Object& root);
void buildSlowDance(Object& root);
void buildCaughtStars(Object& root);
void buildLesson(Object& root);
void buildEdgeOfNight(Object& root);
/// Three constellations to light, a storm to cross, the fall and the last rise.
void buildConstellations(Object& root);
void buildKeepsake(Object& root);
void buildMeteorTitle(Object& root);
void buildStormGates(Object& root);
void buildWorkbench(Object& root);

}  // namespace lirrow::early
