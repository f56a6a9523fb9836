#pragma once

#include "engine/system/Time.h"

namespace lirrow {

/// Counts a delay down by this frame's time. True from the frame after it ran out.
inline bool hasRunOut(float& delay) {
    if (delay <= 0) return true;
    delay -= Time::delta();
    return false;
}

}  // namespace lirrow
