/*
 * Shows the city's progress as small signs. A map icon takes its state from the buildings under
 * `buildingTr`, and flashes when they are all lit. A symbol building instead fades its own five
 * signs towards ceilings that all such buildings share, so a star rising at one building can
 * brighten a sign on another.
 */
#include "chapters/light/city/MiniMap.h"

#include "chapters/light/Delay.h"
#include "chapters/light/charged_stars/SymbolStars.h"
#include "chapters/light/city/SymbolPuzzles.h"
#include "chapters/light/towers/SymbolStars.h"
#include "core/shared_state/FrontEnd.h"

namespace lirrow {

void MiniMapLit::onCreate() { lightRdr = object().child("flash").get<SpriteRenderer>(); }

void MiniMapLit::onStart() {
    myRdr = object().get<SpriteRenderer>();
    if (buildingTr) buildingScripts = buildingTr->getAllInChildren<LightUpBuilding>();
}

// Also stores the value, so that the next fade goes on from it. Needs the renderer found in
// `onStart`.
void MiniMapLit::setAlpha(float alpha) { myRdr->color.a = _alpha = alpha; }

void MiniMapLit::onFrame() {
    if (ChapterStart::_TestLevel == ChapterStart::TESTINGLEVEL::IV) {
        lightLitTimer = 0;
        lightRdr->setEnabled(false);
        myState = STATE::FULL;
    } else {
        myState = StateOfBuildings();
    }
    Utility::Approach(_alpha, std::array{0.f, ALPHA_DARK, ALPHA_FULL}[static_cast<int>(myState)], ALPHA_SP);
    setAlpha(_alpha);
    Flash();
}

// The first building in the list that is DARK or NONE decides: lit, DARK, NONE gives DARK, while
// lit, NONE, DARK gives NONE. An empty list counts as FULL.
MiniMapLit::STATE MiniMapLit::StateOfBuildings() const {
    for (const LightUpBuilding& building : buildingScripts) {
        if (building.myState == LightUpBuilding::STATE::DARK) return STATE::DARK;
        if (building.myState == LightUpBuilding::STATE::NONE) return STATE::NONE;
    }
    return STATE::FULL;
}

void MiniMapLit::Flash() {
    if (myState != STATE::FULL) {
        // The timer is not consulted here and is never refilled, so the bright phase is spent
        // once.
        Utility::Approach(lightAlpha, 0, 0.5f);
    } else if (!hasRunOut(lightLitTimer)) {
        Utility::Approach(lightAlpha, 1, 2);
    } else {
        Utility::Approach(lightAlpha, 0, 0.1f);
    }
    lightRdr->color.a = lightAlpha;
}

void ActivateArchitec::onStart() {
    for (int i = 0; i < symbolCount; ++i) {
        mySymbols[i] = object().child(format("MiniMap/pattern_0{}", i + 1)).get<SpriteRenderer>();
    }
    myAlpha.fill(paramid ? dimAlpha : 0);
    // The ceilings are static: any building that starts sets them back to 0.3 for all.
    myFullAlpha.fill(dimAlpha);
}

void ActivateArchitec::onFrame() {
    for (int i = 0; i < symbolCount; ++i) mySymbols[i]->color = white.withAlpha(myAlpha[i]);
    activated = SymbolParamidStar::AllCharged(object());
    if (activated) Celebrate();
    if (paramid) LightInTurn();
}

void ActivateArchitec::Celebrate() {
    celebrateSymbol(myStar, hasZoomed);
    for (int i = 0; i < symbolCount; ++i) {
        if (!paramid && myAlpha[i] < myFullAlpha[i]) myAlpha[i] += Time::delta() / 3;
    }
    // `at` throws if `myNumber` is outside 0 to 4.
    if (myStar && myStar->get<FallenStarAuto>().myState == FallenStarAuto::STATE::RISING) myFullAlpha.at(myNumber) = 1;
}

void ActivateArchitec::LightInTurn() {
    for (int i = 0; i < symbolCount; ++i) {
        if (myAlpha[i] >= myFullAlpha[i]) continue;
        // The wait of 2 shrinks at 1/1.8 a second, so a single waiting sign starts after 3.6 s and
        // then climbs from 0.3 to 1 in 0.7 s.
        waitstar -= Time::delta() / 1.8f;
        if (waitstar >= 0) continue;
        myAlpha[i] += Time::delta();
        if (myAlpha[i] >= myFullAlpha[i]) waitstar = pause;
    }
}

}  // namespace lirrow
