#pragma once

#include "engine/math/Scalar.h"

namespace lirrow {

/// The flags of the earlier controller, `CharControl_upanddown2`. Older level scripts raise its requests and read its
/// states; `CharacterManager` knows nothing of them.
struct EarlierFlags {
    enum class EndState { NONE, FALL, BLACKOUT, ONGROUND, RISING };

    static inline bool isHit = false;              ///< star B is in its hit state
    static inline bool hittingInitial = false;     ///< request: begin a hit
    static inline bool hittingForcedEnd = false;   ///< request: end it
    static inline bool snowEffectInitial = false;  ///< a star is in a snowy cloud this frame
    static inline bool isSearching = false;        ///< star B still waits for star A
    static inline EndState myEndState = EndState::NONE;
    static inline float distMax_h = 80;  ///< width of the sideways tether
};

/// The floor and ceiling that `constellationCheckpoint` sets.
struct ConstellationLimits {
    static inline float minZPos = -infinity, maxZPos = infinity;
};

/// The floor that `FloatingCheckPoint` sets.
struct FloatingFloor {
    static inline float minZPos = -infinity;
};

}  // namespace lirrow
