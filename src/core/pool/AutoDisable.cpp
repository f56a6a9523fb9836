/*
 * Checks after each frame whether the object has been left behind, and then starts its removal
 * once. In a run from a chapter start the object is destroyed on the spot and unused assets are
 * released. Otherwise it goes to DelayedDestroy, which spreads the work over frames.
 */
#include "core/pool/AutoDisable.h"

#include "core/Utility.h"
#include "core/pool/DelayedDestroy.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/scene/Scenes.h"

namespace lirrow {

void AutoDisable::onAfterFrame() {
    const bool fromChapterStart = ChapterStart::_TestLevel != ChapterStart::TESTINGLEVEL::NONE;
    if (destroyStarted || !IsLeftBehind(fromChapterStart)) return;
    destroyStarted = true;
    if (fromChapterStart) {
        object().destroy();
        Scenes::releaseUnusedAssets();
    } else {
        DelayedDestroy::DissectAndDestroy(object());
    }
}

bool AutoDisable::IsLeftBehind(bool fromChapterStart) {
    if (CharacterManager::gameStage >= disableStage) {
        if (fromChapterStart) return true;
        // Each call takes a frame's time off the delay, so asking twice in a frame would halve the
        // wait. The mark below still counts while the delay runs.
        delay -= Time::delta();
        if (delay <= 0) return true;
    }
    return destroyMark && Utility::GetATr()->z() > destroyMark->z();
}

}  // namespace lirrow
