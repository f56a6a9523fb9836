#pragma once

#include "engine/scene/Object.h"

namespace lirrow {

/// A garden of moving decoration over a quiet shore, a gate of cloud, a bank of fog, and far above them a mountain.
void buildScenery(Object& root);

}  // namespace lirrow
