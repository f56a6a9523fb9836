/*
 * Settles what happens when a star meets the pair that `CharacterManager` runs. The base tests for
 * a strike while the star falls; the subclasses say what a strike does, and their `Act` joins the
 * shared states to the glow and the boost.
 */
#include "chapters/light/charged_stars/FallenStars.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {
namespace {

bool isEnding() { return CharacterManager::gameStage == CharacterManager::STAGE::END; }

}  // namespace

void StrikingStar::MeetPair() {
    if (!IsPairNear()) return;
    for (const int star : {a, b}) {
        // One of the pair that is 3 or more above the falling star is no longer struck. Star A is
        // tested first, so it takes the hit when both are in range.
        if (hasHitOnce || !IsWithin(star, hitRange) || playerTr[star]->z() >= object().z() + hitHeightOffSet) continue;
        hasHitOnce = true;
        Strike(star);
    }
    StartFlash();
}

void StrikingStar::ResetFallingStar() {
    ShiningStar::ResetFallingStar();
    hasHitOnce = false;
}

void StrikingStar::TakeOff() {
    ShiningStar::TakeOff();
    PlayAudioSoon();
}

void StrikingStar::EndHit() { CharacterManager::HitForceEnd(a); }

void FallenStarRecharge::onStart() {
    // The pair must be set before the base's `onStart`, which warns without it.
    playerTr = {Utility::GetATr(), Utility::GetBTr()};
    if (!HasPair()) Log::warning("Char no found!");
    StrikingStar::onStart();
}

void FallenStarRecharge::Act() {
    RunState();
    isFalling ? FallingStarFlash() : UpBoost();
}

void FallenStarRecharge::MeetPair() {
    StrikingStar::MeetPair();
    // This skips `ToRecharging`, so the timer isn't refilled: if it stands at 0, the star takes
    // off two frames later, at full brightness.
    if (isEnding() && std::max(playerTr[a]->z(), playerTr[b]->z()) > object().z()) myState = STATE::RECHARGING;
}

void FallenStarRecharge::Strike(int star) {
    // `hasHitOnce` is already set here, so a star that is let off still uses up this fall's
    // strike.
    const bool isOnErrand = star == b && CharacterManager::AIState == CharacterManager::AISTATE::INTENT;
    if (!isEnding() && !isOnErrand) CharacterManager::HitStart(star);
}

void FallingStarToSnow::onStart() {
    StrikingStar::onStart();
    mySnow = object().child("Snow").get<ParticleSystem>();
    mySnow->emitting = false;
    mySnowTrail = object().child("SnowTrail").get<ParticleSystem>();
}

void FallingStarToSnow::onFrame() {
    StrikingStar::onFrame();
    if (object().z() < ToSnowHeight) FadeToSnow();
}

void FallingStarToSnow::Act() {
    RunState();
    if (isFalling) FallingStarFlash();
    UpBoost();
}

void FallingStarToSnow::Strike(int star) {
    CharacterManager::HitStart(star);
    BecomeSnow();
}

// `ResetFallingStar` doesn't undo this, so the circle stays off in later falls.
void FallingStarToSnow::BecomeSnow() {
    SetEmitting(false);
    circleRenderer->setEnabled(false);
    mySnow->emitting = true;
}

void FallingStarToSnow::FadeToSnow() {
    for (const auto sparks : {trail, shortTrail, spark, sphereSpark})
        Utility::Approach(sparks->rate, 0, particleDecreaseSpeed);
    if (sphereSpark->rate <= 0.1f) mySnowTrail->emitting = true;
}

}  // namespace lirrow
