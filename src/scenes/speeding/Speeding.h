#pragma once

#include "engine/scene/Object.h"

// Chapter IV: the run from the crown of the world tree, through the dusk, into the cloud under the snow.

namespace lirrow {

/// The sky of the run and the frost at its top. They are in the main scene, since a game can start just below the snow.
void addSpeedingSky(Object& root);

/// The white heart of that cloud, inside which the late chapters load unseen.
Object& addLoadingCover(Object& root);

/// All that the run only flies past.
void addSpeedingSights(Object& chapter);

}  // namespace lirrow
