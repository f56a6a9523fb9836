#pragma once

#include "engine/scene/Object.h"

// The scenes of the game itself.

namespace lirrow {

void buildSplash(Object& root);
void buildTitle(Object& root);
void buildMain(Object& root);
void buildSpeeding(Object& root);
void buildSnow(Object& root);
void buildMeteors(Object& root);
void buildEnding(Object& root);
void buildCredits(Object& root);

}  // namespace lirrow
