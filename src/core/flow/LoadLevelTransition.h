#pragma once

#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The indices of the journey's scenes.
struct LevelIndex {
    static constexpr int SPLASH_SCREEN = 0, TITLE_SCREEN = 1, MAIN_GAME = 2;
    static constexpr int SPEEDING = 3, SNOW = 4, METEOR = 5, ENDING = 6;  // loaded beside another
    static constexpr int CREDITS = 7, TRANSITION = 8;
};

/// Changes scenes by way of an empty one, so that the old scene's assets are gone before the new one's arrive.
class LoadLevelTransition : public Behaviour {
public:
    static void LoadLevel(int _index);

private:
    void onStart() override;
    Routine ReleaseAndLoad();

    static inline int levelIndex = 0;
};

}  // namespace lirrow
