/*
 * Passes the turn from one constellation to the next. An ignited star reports once to igniteCount;
 * when that reaches totalCount, the constellation latches wholeIsIgnited, makes its successor
 * ACTIVE and later turns itself to AFTER. Stars and beams poll that state every frame to brighten
 * or fade, and conLevelManager follows along with currentCon. The static flashBrightness, driven
 * by the hint zones, is added to the alpha of each part that still glows.
 */
#include "chapters/light/checkpoints/Constellation.h"

#include "chapters/light/checkpoints/HintCollect.h"
#include "core/Utility.h"

namespace lirrow {

void wholeConstellationIgnite::onStart() {
    if (isFirstLevel) myState = STATE::ACTIVE;
    // The last constellation names itself here. Its script reference then stays empty, which keeps
    // LevelClear from activating it again.
    if (nextCon && nextCon != Ref(object())) nextConScript = nextCon->get<wholeConstellationIgnite>();
}

void wholeConstellationIgnite::onFrame() {
    if (igniteCount >= totalCount) wholeIsIgnited = true;
    if (!wholeIsIgnited) return;

    if (!levelCleared) LevelClear();
    // The state is left alone for five more seconds, since lights brighten only while it is
    // ACTIVE: a star needs about two to get from 0.01 to 0.4.
    if (myState == STATE::AFTER) return;
    toAFTERTimer -= Time::delta();
    if (toAFTERTimer < 0) myState = STATE::AFTER;
}

void wholeConstellationIgnite::LevelClear() {
    levelCleared = true;
    if (const auto pointer = object().parent().findChild(HintCollect::objectName)) pointer->destroy();
    if (!nextConScript) return;
    nextConScript->myState = STATE::ACTIVE;
    nextCon->parent().child(HintCollect::objectName).get<HintCollect>().setEnabled(true);
}

void ConstellationLight::onStart() {
    myRdr = object().get<Renderer>();
    conScript = object().getInParents<wholeConstellationIgnite>();
}

void ConstellationLight::onFrame() {
    if (conScript->myState == wholeConstellationIgnite::STATE::ACTIVE) {
        Brighten();
    } else if (brightness > 0) {
        brightness -= brightnessReduceSpeed * Time::delta();
    }
    const float flash = brightness > 0 ? ConstellationFlashHint::flashBrightness : 0;
    myRdr->material.tintColor = {0.5, 0.5, 0.5, brightness + flash};
}

void ConstellationLight::BrightenUpTo(float limit) {
    if (brightness < limit) brightness += brightnessAddSpeed * Time::delta();
}

void constellationPuzzleStar::Brighten() {
    BrightenUpTo(weakBright);
    if (!isIgnited) return;
    BrightenUpTo(ignitedBrightness);
    // The exchange counts each star once. A star ignited early is counted when its constellation
    // becomes ACTIVE, as Brighten does not run before.
    if (!std::exchange(igniteCountSent, true)) ++conScript->igniteCount;
}

void beam::Brighten() {
    BrightenUpTo(isIgnited ? endBrightness : weakBright);
    const auto isLit = [](Ref<Object> star) { return star->get<constellationPuzzleStar>().isIgnited; };
    isIgnited = isIgnited || std::ranges::all_of(stars, isLit);
}

void ConstellationFlashHint::onStart() { flashBrightness = 0; }

void ConstellationFlashHint::onTriggerEnter(Object& other) {
    if (other.layer == starBLayer) myState = ConFlashState::LIGHTEN;
}

void ConstellationFlashHint::onFrame() {
    const float step = brightnessAddSpeed * Time::delta();
    if (myState == ConFlashState::LIGHTEN) {
        if (flashBrightness >= maxBrightness) myState = ConFlashState::DEMINISHING;
        // A step may overshoot: 0.98 + 0.05 gives 1.03, and the next frame sets exactly 1 and
        // turns to DEMINISHING. The way down ends at 0 likewise.
        flashBrightness = flashBrightness < maxBrightness ? flashBrightness + step : maxBrightness;
    } else if (myState == ConFlashState::DEMINISHING) {
        if (flashBrightness <= 0) myState = ConFlashState::NONE;
        flashBrightness = flashBrightness > 0 ? flashBrightness - step : 0;
    }
}

void conLevelManager::onStart() { currentCon = constellations.at(0); }

void conLevelManager::onFrame() {
    const bool isLast = currentConIndex + 1 == constellations.size();
    if (!isLast && currentCon->get<wholeConstellationIgnite>().wholeIsIgnited) {
        currentCon = constellations.at(++currentConIndex);
    }
}

}  // namespace lirrow
