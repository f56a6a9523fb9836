#pragma once

namespace lirrow {

/// Chapter III is over. Written by `Level3Finished`; read by the pair, the music and the camera's repulsors.
struct CityFinish {
    static inline bool isFinished = false;
};

/// The city is diving to its next sub-level. Written by `SubLevel3DiveIn`; read by the stars' look.
struct CityDive {
    static inline bool divingIn = false;
};

/// The city's present sub-level. Written by `Level3Manager`; read by the music.
struct CityStage {
    enum class Level3Stage { None, Sublevel1, Sublevel2, Sublevel3, Sublevel4, Sublevel5, Sublevel6 };
    static inline Level3Stage myLv3Stage = Level3Stage::None;
};

}  // namespace lirrow
