#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Find.h"

namespace lirrow {

class AudioContainer;

/// Lightning over the whole view. Among its children are the sprite that flashes and the container of thunder.
class lightening : public Behaviour, public OnePerScene<lightening> {
public:
    /// Thunder at once, and one or two flashes.
    static void Flash();

private:
    void onStart() override;
    void onFrame() override;
    Routine flicker();

    static inline float lighteningTimer = 0;
    static inline int lighteningTimes = 0;
    static inline bool startLightening = false;
    static inline Ref<AudioContainer> SoundScript;

    Ref<SpriteRenderer> myRdr;
};

}  // namespace lirrow
