#pragma once

#include "engine/scene/Object.h"

namespace lirrow {

/// Two towers at heights of their own; star A goes nova between them, and dissolves above the second.
void buildEarlierEnding(Object& root);
/// Credits that the pair flies through.
void buildFlownCredits(Object& root);

}  // namespace lirrow
