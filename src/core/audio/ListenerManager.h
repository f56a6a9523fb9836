#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The master volume. It follows the screen's fade, and sinks away and holds every sound while the game is paused.
class ListenerManager : public Behaviour {
public:
    static inline bool musicSwitchedOff = false;  ///< the player's switch: it holds until it is switched back
    static inline bool musicPause = false;        ///< silenced for the pause
    static inline float volume = 1;               ///< what the pause leaves of the master volume

private:
    void onFrame() override;

    Routine PauseOnceSilent();
};

}  // namespace lirrow
