#pragma once

#include "engine/scene/Object.h"

namespace lirrow {

/// The bank of white cloud at the top of the speeding run, inside which the late chapters load unseen.
Object& addLoadingCover(Object& root);

}  // namespace lirrow
