#pragma once

namespace lirrow {

/// What was chosen on the title. Written by `TitleScreenManager` and its menus.
struct TitleChoice {
    static inline bool twoPlayerMode = false;
    static inline bool gameStarted = false;  ///< the opening has begun
    static inline bool loadNow = false;
};

/// Where the next game begins. Written by the title; carried out by `TestManager`.
struct ChapterStart {
    /// The save file holds these numbers.
    enum class TESTINGLEVEL {
        NONE,
        II,
        III,
        IV,
        V,
        SNOW_NORESCUE,
        LAST_CIRCLE,
        QUIET_SNOW,
        VI,
        REVIVE,
        FALL,
        Ending,
        EndZoomOut,
        Credit
    };
    static constexpr const char* startNames[] = {"NONE",          "II",          "III",        "IV",    "V",
                                                 "SNOW_NORESCUE", "LAST_CIRCLE", "QUIET_SNOW", "VI",    "REVIVE",
                                                 "FALL",          "Ending",      "EndZoomOut", "Credit"};

    static inline TESTINGLEVEL _TestLevel = TESTINGLEVEL::NONE;
};

/// The demonstration build and its attract mode, which `DemoEnds` runs.
struct Demo {
    static inline bool isDemoBuild = false;  ///< set once, before the first scene
    static inline bool AIDemoing = true;     ///< the computer plays
};

/// How the credits open. Written by the pair at the end of the journey; read by `CreditPageManager`.
struct CreditsOpening {
    static inline bool showThank = false;
};

}  // namespace lirrow
