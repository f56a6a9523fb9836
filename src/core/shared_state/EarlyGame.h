#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The flags of the early game. One in a scene clears those of a single journey.
class Global : public Behaviour {
public:
    static inline bool gameEnd = false;
    static inline bool lost1 = false, getstar2 = false, start2 = false, lost2 = false, getstar3 = false, start3 = false;
    static inline bool TwoPlayer = false;
    static inline int collectcount = 0;

private:
    void onStart() override { gameEnd = lost1 = getstar2 = start2 = lost2 = getstar3 = start3 = false; }
};

/// The earlier controllers take the stars for fainted unless their scene holds one of these.
class charFaint : public Behaviour {
public:
    static constexpr float faintTime = 1;
    static inline float faintTimer = 0;

private:
    void onStart() override { faintTimer = faintTime; }
};

}  // namespace lirrow
