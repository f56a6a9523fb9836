/*
 * Builds the snow chapter under one root object; the stairs come before the frozen stars, which
 * need their tower symbol.
 */
#include "scenes/Journey.h"
#include "scenes/snow/Snow.h"

namespace lirrow {

void buildSnow(Object& root) {
    snow::addLandscape(root);
    snow::addWeather(root);
    snow::addPillars(root);
    snow::addLadders(root);
    snow::addFinds(root);
    snow::addSnowStars(root);
    Object& towerSymbol = snow::addStairs(root);
    snow::addFrozenStars(root, towerSymbol);
}

}  // namespace lirrow
