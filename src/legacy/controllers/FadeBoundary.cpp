/*
 * Each frame turns star B's distance into a darkness, and past nearly black holds both stars on
 * star A's side.
 */
#include "legacy/controllers/FadeBoundary.h"

#include "engine/render/Screen.h"

namespace lirrow {
namespace {

constexpr float fadeWidth = 200, nearlyBlack = 0.99f, farthest = 410;

}  // namespace

void FadeBoundary::onFrame() {
    const float ax = myPlayer[0]->x(), beyond = std::abs(myPlayer[1]->x()) - boundaryValue;
    Log::debug(format("{}", ax));
    // With the default boundary, star B at 250 is 50 beyond, which gives 50 / 200 = 0.25.
    FadeBoundaryAlpha = beyond <= 0 ? 0 : FadeBoundaryAlpha <= 1 ? beyond / fadeWidth : 1;

    if (FadeBoundaryAlpha > nearlyBlack && ax != 0) {
        (ax < 0 ? LeftOut : RightOut) = true;
    } else {
        LeftOut = RightOut = false;
    }
    if (LeftOut || RightOut) hold(LeftOut ? -1 : 1);
}

void FadeBoundary::hold(float side) {
    Object& starA = myPlayer[0];
    if (starA.x() * side > farthest) starA.setX(farthest * side);
    // On the left, side -1, star A at -420 is set to -410 and star B to -400.
    myPlayer[1]->setX(starA.x() - fadeXdiff * side);
}

void FadeBoundary::onDrawScreen() {
    if (FadeBoundaryAlpha > 0) Screen::drawPicture(Screen::whole(), black, {0, 0, 0, FadeBoundaryAlpha});
}

}  // namespace lirrow
