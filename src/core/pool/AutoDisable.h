#pragma once

#include "core/pair/CharacterManager.h"

namespace lirrow {

/// Removes its scenery once the pair has left it behind: by stage, or by passing a mark.
class AutoDisable : public Behaviour {
public:
    CharacterManager::STAGE disableStage = CharacterManager::STAGE::END;
    float delay = 0;  ///< seconds into that stage
    Ref<Object> destroyMark;

private:
    void onAfterFrame() override;
    bool IsLeftBehind(bool fromChapterStart);

    bool destroyStarted = false;
};

}  // namespace lirrow
