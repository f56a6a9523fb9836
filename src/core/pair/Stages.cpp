/*
 * Moves gameStage forward through the chapters and sets the distances that suit each one.
 * StageManager tests only the condition of the current stage; several stages end when star B rises
 * past a mark, while others wait for attempts or for the city to be finished. Stage VI is handed
 * to LV6StageManager. UpDistManager and ZDiffSetManager then read the stage to choose upDist and
 * zDiffSet.
 */
#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"
#include "engine/system/Time.h"

namespace lirrow {
namespace {

/// Counts once for each spell in which something holds.
void countSpell(bool holds, int& count, bool& counted) {
    // The flag remembers the last call, so true, true, false, true counts as two.
    if (holds && !counted) ++count;
    counted = holds;
}

}  // namespace

void CharacterManager::StageManager() {
    const auto advanceAbove = [this](int mark, STAGE next) {
        if (bTr->z() > stageMark[mark]->z()) gameStage = next;
    };
    switch (gameStage) {
        case STAGE::PRE:
            if (Elevating()) gameStage = STAGE::ATTEMPT;
            break;
        case STAGE::ATTEMPT: countAttempts(); break;
        case STAGE::I: advanceAbove(ItoII, STAGE::II); break;
        case STAGE::II: advanceAbove(IItoIII, STAGE::III); break;
        case STAGE::III: awaitSpeedingRun(); break;
        case STAGE::IV: advanceAbove(IVtoV, STAGE::V); break;
        case STAGE::V: advanceAbove(VtoVI, STAGE::VI); break;
        case STAGE::VI: LV6StageManager(); break;
        case STAGE::END: break;
    }
}

void CharacterManager::countAttempts() {
    constexpr float joinedWithin = 10;
    constexpr int triesEnough = 6;
    countSpell(Elevating() || zDiff <= joinedWithin, elevateCount, elevateCounted);
    countSpell(Elevating(), elevateTryCount, elevateTryCounted);
    if (elevateCount > 0 || elevateTryCount >= triesEnough) gameStage = STAGE::I;
}

// The delay starts to run only once the city is finished, and stage IV begins on the first call
// that finds it used up.
void CharacterManager::awaitSpeedingRun() {
    if (!CityFinish::isFinished) return;
    if (speedingLvDelay > 0) {
        speedingLvDelay -= Time::delta();
    } else {
        gameStage = STAGE::IV;
    }
}

void CharacterManager::UpDistManager() {
    constexpr float takeOffHeight = 20;
    // Works with the upDistSet chosen on the previous call, so a new choice shows one call later.
    // The revival skips this easing by setting both values at once.
    Approach(upDist, upDistSet * upDistMod, gameStage == STAGE::V ? 3 : 1);
    if (gameStage == STAGE::VI && Lv6Stage == LV6STAGE::REVIVE) {
        upDistSet = upDist = 20;
    } else if (gameStage >= STAGE::VI) {
        // The comparisons rely on the order in which STAGE is declared; this one also covers END.
        upDistSet = 15;
    } else {
        upDistSet = gameStage <= STAGE::II && bTr->z() < takeOffHeight ? 20 : 10;
    }
}

void CharacterManager::ZDiffSetManager() {
    switch (gameStage) {
        case STAGE::PRE:
        case STAGE::ATTEMPT:
        case STAGE::I: zDiffSet = 3; break;
        case STAGE::II:
        case STAGE::V: zDiffSet = 1; break;
        case STAGE::VI: zDiffSet = Lv6Stage == LV6STAGE::REVIVE ? 10 : Lv6Stage == LV6STAGE::FALL ? 3 : 0; break;
        default: zDiffSet = 0;
    }
    const float zDiffSin = std::sin(0.5f * Time::now());
    // The base is set afresh above, so the sway does not add up: in the revival zDiffSet swings
    // between 9 and 11. END is left out and rests at 0.
    if (gameStage != STAGE::END) zDiffSet += zDiffSin;
}

}  // namespace lirrow
