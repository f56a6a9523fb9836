/*
 * Grows beams of light by where the stars are, and pushes the pair up once a light is ready.
 * GrowingBeam changes the length, TowerBeam decides from the stars' places whether to grow or
 * drain, and stairs follow the TopPosition that Fill refreshes in their base. Updraught holds the
 * push that LightBoost and LightHouse share.
 */
#include "chapters/light/towers/LightTowers.h"

#include "chapters/light/storm/Clouds.h"
#include "chapters/light/towers/SymbolStars.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

float Updraught::LimitValue(float val, float min, float max) {
    Utility::LimitValue(val, min, max);
    return val;
}

void Updraught::Lift(const StarPair& stars, bool inside) {
    if (inside) EarlierFlags::hittingForcedEnd = true;
    const float change = upSpeedBoostAc * Time::delta();
    // With the defaults the push reaches 10 in one second and takes another to fade, so the stars
    // coast on after leaving.
    upSpeedBoost = LimitValue(upSpeedBoost + (inside ? change : -change), 0, upSpeedBoostMax);
    // During the fall the boost is still counted but moves neither star.
    if (upSpeedBoost <= 0 || EarlierFlags::myEndState == EarlierFlags::EndState::FALL) return;
    for (Object& star : stars) star.moveLocal(zAxis * (upSpeedBoost * Time::delta()));
}

void LightBoost::onFrame() {
    object().get<SpriteRenderer>().color.a = LightAlpha;
    beginBoost = SymbolParamidStar::AllCharged(object());
    if (!beginBoost) return;
    if (LightAlpha <= 1) LightAlpha += 0.5f * Time::delta();
    Lift(playerTr, std::ranges::all_of(playerTr, [&](const Object& star) {
             return std::abs(star.x() - object().x()) <= boostRangeX && std::abs(star.z() - object().z()) < boostRangeY;
         }));
}

// Sinks the middle to where the bottom belongs: a beam of length 20 placed at z = 10 starts at 0
// and is back at 10 when full. FullLength must not read the object's own scale, which is flattened
// here, so StairBeam saves it in onCreate.
void GrowingBeam::onStart() {
    object().setLocalScale({object().localScale().x, 0, 0});
    object().move(zAxis * (-FullLength() / 2));
    object().get<Renderer>().setEnabled(false);
}

void GrowingBeam::Housecharging() {
    if (Length() < FullLength()) Lengthen(scaleSpeed * Time::delta());
}

void GrowingBeam::Housedecreasing() {
    if (Length() > 0) Lengthen(-scaleSpeed * Time::delta() / 2);
}

void GrowingBeam::Lengthen(float by) {
    object().setLocalScale(object().localScale() + zAxis * by);
    // Moving the middle by half keeps the bottom fixed: 2 more in length lifts the middle by 1 and
    // the top by 2.
    object().move(zAxis * (by / 2));
}

bool TowerBeam::InXBand(const Object& star) const {
    return std::abs(star.x() - object().x()) <= myTower->localScale().x / 2;
}

bool TowerBeam::Fill(bool chargeDone, int starsNeeded) {
    TopPosition = End(1);
    if (Length() <= leastShown) object().get<Renderer>().setEnabled(false);
    if (!chargeDone) {
        const auto inXBand = [&](const Object& star) { return InXBand(star); };
        const auto inZBand = [&](const Object& star) {
            return std::abs(star.z() - myTower->z()) <= FullLength() / 1.9f;
        };
        // Too few stars within the width drain the beam; enough in width but too few in height
        // leave it as it is. A full length of 19 allows 10 above and below the tower's middle.
        if (std::ranges::count_if(playerTr, inXBand) < starsNeeded) {
            Housedecreasing();
        } else if (std::ranges::count_if(playerTr, inZBand) >= starsNeeded) {
            Housecharging();
        }
    }
    return Length() >= FullLength();
}

void LightHouse::onStart() {
    TowerBeam::onStart();
    chargeDone = false;
    myParticle->get<ParticleSystem>().emitting = false;
}

void LightHouse::onFrame() {
    if (!Fill(chargeDone, 1)) return;
    chargeDone = true;
    myParticle->get<ParticleSystem>().emitting = true;
    if (!unlockable) {
        for (ClearDarkCloud& cloud : myCloud->getAllInChildren<ClearDarkCloud>()) cloud.ClearCould();
    }
    Lift(playerTr, std::ranges::all_of(playerTr, [&](const Object& star) {
             const float above = star.z() - TopPosition.z;
             return InXBand(star) && above > 0 && above < boostDist;
         }));
}

void LightHouseForTwo::onStart() {
    TowerBeam::onStart();
    chargeDone = false;
    object().get<ParticleSystem>().emitting = false;
}

void LightHouseForTwo::onFrame() {
    if (!chargeDone && !EarlierFlags::isHit) EarlierFlags::hittingInitial = true;
    // All such towers share chargeDone, so the first full one stops the rest from filling or
    // draining.
    if (!Fill(chargeDone, 2)) return;
    chargeDone = true;
    object().get<ParticleSystem>().emitting = true;
    EarlierFlags::hittingForcedEnd = true;
}

void StairBeam::onFrame() {
    BottomPosition = End(-1);
    object().get<Renderer>().setEnabled(Length() >= leastShown);
    // The bottom stays fixed, so only the base's changing top decides the direction.
    Base().TopPosition.z > BottomPosition.z ? Housecharging() : Housedecreasing();
}

}  // namespace lirrow
