#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace lirrow {

/// Two factors that slow the pair. A request holds for one frame, and is felt from the next.
class SlowModManager : public Behaviour {
public:
    static inline float acMod = 0;    ///< of both stars' sideways acceleration, and of star B's sideways speed cap
    static inline float upSpMod = 0;  ///< of star B's rise speed cap
    static inline float acModSet = 1, upSpModSet = 1;

    static void SetAcMod(float value);
    static void SetUpSpMod(float value);

private:
    void onStart() override;
    void onAfterFrame() override;

    static inline bool acSlowModChanged = false, upSpeedSlowModChanged = false;
};

/// Slows the pair while both stars are inside its rectangle: its object's x and z scale.
class SlowModTrigger : public Behaviour {
public:
    float acMod = 1, upSpMod = 1;

private:
    void onStart() override;
    void onFrame() override;
    void onDrawOutlines() override;

    Ref<Object> aTr, bTr;
    float width = 0, height = 0;
};

}  // namespace lirrow
