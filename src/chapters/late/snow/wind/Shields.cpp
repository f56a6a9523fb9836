/*
 * Draws shields of dust whose strength follows the wind. Each frame WindSheild calls three hooks
 * for angle, target alpha and drift, then flickers the target, eases the shown alpha towards it
 * and scrolls the texture. The subclasses differ in what they supply through those hooks.
 */
#include "chapters/late/snow/wind/Shields.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"

namespace lirrow {

using enum SnowWind::DIRECTION;

void WindSheild::onFrame() {
    Direction();
    SetAlphaSet();
    SetImageSp();
    if (waving) {
        if (snow::happens(5, Random::looks)) sinAlphaMod = Random::looks.between(0.5f, 1.5f);
        // This scales the target in place, so SetAlphaSet() must write it afresh each frame while
        // waving is on, or the factor would pile up.
        _alphaSet *= sinAlphaMod;
    }
    Utility::Approach(alpha, _alphaSet, windSheildAlpahSp);
    alpha = clamp01(alpha);
    xOffSet = wrap(xOffSet + xOffSetSp * Time::delta(), 1);

    movingDustRdr->material.tintColor = white.withAlpha(alpha);
    movingDustRdr->material.textureOffset = {xOffSet, 0};
    if (outlineRdr) outlineRdr->material.tintColor = white.withAlpha(alpha);
}

void CharacterWindSheild::onStart() {
    object().setParent(parentTr);
    object().setLocalPosition({});
}

void CharacterWindSheild::Direction() {
    if (SnowWind::directionState == RIGHT) object().setLocalEuler({90, 190, 0});
    if (SnowWind::directionState == LEFT) object().setLocalEuler({90, -10, 0});
}

void CharacterWindSheild::SetAlphaSet() {
    _alphaSet = SnowWind::blowState == SnowWind::BLOW_STATE::BLOW ? AlphaInGust() : 0;
}

float CharacterWindSheild::AlphaInGust() const {
    const float lee = SnowLevelManager::LeeOfStarB();
    if (!isATr) return lee < -2 ? alphaMaxB : 0;
    // Star A's is full only while it steers against the wind with a lee above 0. Otherwise
    // steering with the wind gives 0, and anything else 0.2.
    if (SnowLevelManager::SteersAgainstWind() && lee > 0) return alphaMaxA;
    return SnowLevelManager::SteersWithWind() ? 0 : unholdAlpha;
}

void TopBuildingWindSheild::Direction() {
    if (SnowWind::SnowBlizzardFinished) return;
    object().setLocalEuler(SnowWind::BlowingRightward() ? Vec3{-90, 180, 0} : Vec3{90, 0, 0});
}

void TopBuildingWindSheild::SetAlphaSet() {
    if (SnowWind::SnowBlizzardFinished) {
        // The flicker has to stop first, since the target is now eased from its last value and no
        // longer set anew.
        waving = false;
        Utility::Approach(_alphaSet, 0, 0.05f);
    } else {
        _alphaSet = SnowWind::directionState == LEFT || SnowWind::directionState == RIGHT ? 1 : 0;
    }
}

void TopBuildingWindSheild::SetImageSp() {
    if (SnowWind::SnowBlizzardFinished) Utility::Approach(xOffSetSp, 0, 2);
}

}  // namespace lirrow
