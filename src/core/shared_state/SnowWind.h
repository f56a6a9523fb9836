#pragma once

namespace lirrow {

/// The snow chapter's wind. Written by its director; read by the pair, the camera and the audio.
struct SnowWind {
    enum class BLOW_STATE { TO_PRE, PRE, BLOW, TO_NONE, NONE };
    enum class DIRECTION { TO_LEFT, LEFT, TO_RIGHT, RIGHT };

    static inline BLOW_STATE blowState = BLOW_STATE::TO_PRE;
    static inline DIRECTION directionState = DIRECTION::RIGHT;
    static inline float windSpeed = 0;
    static inline float upDistMod = 0;  ///< factor of the distance at which the pair still flies
    static inline bool SnowBlizzardFinished = false;

    /// The wind blows, or is turning to blow, toward +x.
    static bool BlowingRightward() {
        return directionState == DIRECTION::TO_RIGHT || directionState == DIRECTION::RIGHT;
    }
};

/// Which of the snow chapter's three circles are open.
struct SnowCircles {
    static inline bool Circle1Unlocked = false, Circle2Unlocked = false, Circle3Unlocked = false;
};

}  // namespace lirrow
