/*
 * Runs lights that boost a star which comes near, and lays such lights out along a path. A light
 * in DARK pulses until a star is within chargeRange, gives it the boost and turns FULL, where it
 * no longer looks for stars. SinePlacer works out the places, which one generator fills during
 * play and the other fills as a ladder that can be rebuilt.
 */
#include "chapters/late/speeding/SpeedingLights.h"

#include "core/pair/CharacterManager.h"

namespace lirrow {

void SpeedingLight::onStart() {
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    spriteRdr[star] = object().child("StarSprite").get<SpriteRenderer>();
    spriteRdr[light] = object().child("Light").get<SpriteRenderer>();
    for (const int i : {star, light}) GetColor(i);
}

void SpeedingLight::onFrame() {
    constexpr Alphas fullAlpha{1, 0.3f};
    switch (myState) {
        case STATE::NONE: LerAlphaAll({0, 0}); break;
        case STATE::DARK: awaitStar(); break;
        case STATE::FULL: LerAlphaAll(fullAlpha); break;
    }
}

void SpeedingLight::awaitStar() {
    constexpr float darkAlphaSet = 0.5f, darkAlphaA = 0.3f, darkAlphaW = 5;
    LerAlphaAll(darkAlpha);
    // Swings between 0.2 and 0.8 and takes effect in the next frame. It rises by at most 1.5 per
    // second, which the brightening limit of 2 can follow.
    darkAlpha[star] = darkAlphaSet + darkAlphaA * std::sin(Time::now() * darkAlphaW);

    const bool aIsNear = Utility::Distance2D(*aTr, object()) < chargeRange;
    if (!aIsNear && Utility::Distance2D(*bTr, object()) >= chargeRange) return;
    // Star A takes the boost when both are in range.
    CharacterManager::BoostInitailize(aIsNear ? CharacterManager::a : CharacterManager::b);
    myState = STATE::FULL;
}

void SpeedingLight::LerAlphaAll(Alphas target) {
    for (const int i : {star, light}) LerpAlphaSingle(i, target[i]);
}

/// Brightens gradually and dims at once.
void SpeedingLight::LerpAlphaSingle(int i, float target) {
    constexpr float alphaAddSpeed = 2;
    alpha[i] = alpha[i] < target ? alpha[i] + alphaAddSpeed * Time::delta() : target;
    spriteRdr[i]->color = originColor[i].withAlpha(alpha[i]);
}

bool SpeedingLight::CharInLight() const {
    constexpr float energyRange = 40;
    const float reach = energyRange * object().localScale().x;
    return Utility::Distance2D(*aTr, object()) < reach || Utility::Distance2D(*bTr, object()) < reach;
}

std::vector<Vec3> SinePlacer::places() const {
    std::vector<Vec3> places;
    // Covers heights from 0 up to, but not including, the box's z scale: 100 with a zDelta of 30
    // gives 0, 30, 60 and 90. A zDelta of 0 or less gives no places instead of an endless loop.
    for (float h = 0; h < object().localScale().z && zDelta > 0; h += zDelta) places.push_back(placeAt(h));
    return places;
}

void SpeedingLightGeneratorGenerator::onStart() {
    if (TwoPlayersOnly && !CharacterManager::twoPlayerMod) return object().destroy();
    start(InstantiateDelay());
}

Routine SpeedingLightGeneratorGenerator::InstantiateDelay() {
    for (const Vec3 place : places()) {
        lightPrefab.copy(place, {}, object().parent());
        // Spreads the copying over frames, one light in each.
        co_await nextFrame();
    }
}

void LadderGenerator::BuildObject() {
    // Removes the previous ladder first, so that building again does not leave two on top of each
    // other.
    Clear();
    emptyTr = Object::create("Ladder", object().position());
    emptyTr->setParent(object());  // so that it does not take on the box's size
    for (const Vec3 place : places()) lightPrefab.copy(place, {}, emptyTr);
}

void LadderGenerator::Clear() {
    if (emptyTr) emptyTr->destroyNow();
}

}  // namespace lirrow
