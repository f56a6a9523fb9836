/*
 * Lights symbols as the two stars pass them. A symbol star in reach sets its charged flag at once
 * and then brightens, while sprites and lines poll such flags each frame and fade in when the
 * stars they depend on are done. No flag of a charged star is cleared here, so it stays charged. A
 * new charge needs the shared end state to be NONE.
 */
#include "chapters/light/towers/SymbolStars.h"

#include "core/audio/NewSoundManager.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {
namespace {

bool mayCharge() { return EarlierFlags::myEndState == EarlierFlags::EndState::NONE; }

// The last step may end a little above 1, after which the value rests.
void brighten(float& alpha, float speed) {
    if (alpha <= 1) alpha += speed * Time::delta();
}

}  // namespace

// Recurses through the children. An inactive part is skipped with all below it, but `symbol`
// itself is checked even when inactive.
bool SymbolParamidStar::AllCharged(const Object& symbol) {
    const auto star = symbol.find<SymbolParamidStar>();
    if (star && !star->Constellationcharged) return false;
    return std::ranges::all_of(symbol.children(), [](Object* part) { return !part->isActive() || AllCharged(*part); });
}

void SymbolParamidStar::onStart() {
    chargedSphere = object().child("Sphere_spark").get<ParticleSystem>();
    chargedSphere->emitting = false;
    circleRenderer = object().child("Circle").get<Renderer>();
    brightness = startBrightness;
    playerTr = findStars();
}

void SymbolParamidStar::onFrame() {
    // Range and end state matter just for the first contact. `begincharge` then keeps the charge
    // going without a star and the sound from repeating.
    if (!begincharge && mayCharge() && eitherIsNear(playerTr, object(), chargeRange)) {
        begincharge = true;
        NewSoundManager::instance().PlayLv3Sounds();
    }
    if (begincharge) Recharging();
    circleRenderer->material.tintColor.a = brightness;
}

void SymbolParamidStar::Recharging() {
    // Counts as charged before it looks so: from 0.1 the circle needs about 0.9 seconds more.
    Constellationcharged = true;
    chargedSphere->emitting = true;
    circleRenderer->setEnabled(true);
    brighten(brightness, 1);
}

void Lv5ConstellationTest::onFrame() {
    object().get<SpriteRenderer>().color = white.withAlpha(brightness);
    if (mayCharge() && eitherIsNear(playerTr, object(), chargeRange)) Recharging();
}

void Lv5ConstellationTest::Recharging() {
    Lv5TestStarActivated = true;
    brighten(brightness, 1);
}

void Lv5ShowSprite::onStart() {
    mySprite = object().child("L05_test").get<SpriteRenderer>();
    myStars = object().getAllInChildren<Lv5ConstellationTest>();
}

void Lv5ShowSprite::onFrame() {
    mySprite->color = white.withAlpha(mySpritealpha);
    // With no test stars below, this holds at once.
    activated =
        std::ranges::all_of(myStars, [](const Lv5ConstellationTest& star) { return star.Lv5TestStarActivated; });
    if (activated) brighten(mySpritealpha, 0.5f);
}

void starLine::onCreate() {
    myRdr = object().get<SpriteRenderer>();
    myRdr->setEnabled(false);
}

void starLine::onFrame() {
    if (LineAlpha != 0) myRdr->setEnabled(true);
    myRdr->color.a = LineAlpha;
    // Three seconds from clear to full, since the step is a third per second.
    if (IsCharged(LineStar1) && IsCharged(LineStar2)) brighten(LineAlpha, 1 / fadeTime);
}

bool starLine::IsCharged(const Object& star) const {
    return LV5test ? star.get<Lv5ConstellationTest>().Lv5TestStarActivated
                   : star.get<SymbolParamidStar>().Constellationcharged;
}

}  // namespace lirrow
