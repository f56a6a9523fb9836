/*
 * Finds out when all puzzles of a sub-level are finished and moves the city's stage on by one.
 */
#include "chapters/light/city/SubLevels.h"

#include <algorithm>

namespace lirrow {

void Level3SublevelManager::onStart() {
    PuzzleStatus = object().getAllInChildren<Lv3SubLevelStatus>();
    SublevelActivated = false;
}

void Level3SublevelManager::onFrame() {
    const auto isFinished = [](const Lv3SubLevelStatus& puzzle) { return puzzle.InteractionFinished; };
    // Worked out afresh each frame, so it can turn false again. A sub-level without puzzles counts
    // as complete unless it is final.
    SublevelActivated = !finalLevel && std::ranges::all_of(PuzzleStatus, isFinished);
}

void Level3Manager::onFrame() {
    if (myLv3Stage == Level3Stage::Sublevel6) return;
    const int stage = static_cast<int>(myLv3Stage);
    const auto present = Sublevel[stage] ? Sublevel[stage]->find<Level3SublevelManager>() : nullptr;
    if (present && present->SublevelActivated) myLv3Stage = static_cast<Level3Stage>(stage + 1);
}

}  // namespace lirrow
