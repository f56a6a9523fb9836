/*
 * Ties charged stars to `EarlierFlags`, which they read for the state of the ending and set to ask
 * for hits to begin or end. The kinds differ mainly in what starts the charge: the pair close by,
 * a finished symbol, a burst bubble, a light tower, or star B passing in the ending. Each way
 * leads through `ToRecharging` into the shared states.
 */
#include "chapters/light/charged_stars/SymbolStars.h"

#include "chapters/light/network/LightStar.h"
#include "chapters/light/towers/LightTowers.h"
#include "core/Utility.h"
#include "core/audio/NewSoundManager.h"
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/audio/AudioSource.h"

namespace lirrow {

using EarlierEnd = EarlierFlags::EndState;

void EarlierStar::EndHit() { EarlierFlags::hittingForcedEnd = true; }

// Only the movement is withheld: the boost still builds up and still ends hits.
void EarlierStar::Lift() {
    if (EarlierFlags::myEndState != EarlierEnd::FALL) ShiningStar::Lift();
}

void EarlierStar::WidenCatchInEnding() {
    if (EarlierFlags::myEndState == EarlierEnd::RISING) catchUpRange = catchUpRangeEnd;
}

void EarlierStar::ChargeIfPassedInEnding() {
    if (EarlierFlags::myEndState == EarlierEnd::RISING && playerTr[b]->z() >= object().z()) ToRecharging();
}

bool EarlierStar::IsChargedByPair() const { return EarlierFlags::myEndState == EarlierEnd::NONE && IsPairNear(); }

void SymbolStar::onStart() {
    EarlierStar::onStart();
    arrivalFloor = -160;  // its symbol may lie a sub-level deeper
    // This must follow the base's `onStart`, which finds the circle and the sparks.
    if (ArchitechStar) SetShown(false);
}

void SymbolStar::AwaitCharge() {
    if (!ArchitechStar && IsChargedByPair()) ToRecharging();
    // A bubble star ignores `Archactivated`; its bubble counts as burst once the bubble's renderer
    // is off.
    if (bubbleStar) {
        if (!mybubble->get<Renderer>().enabled()) ToRecharging();
    } else if (Archactivated) {
        ToRecharging();
        object().get<AudioSource>().setEnabled(true);
        SetShown(true);
    }
}

void SymbolStar::ToRecharging() {
    EarlierStar::ToRecharging();
    // The energy comes from the nearer star, or from star A at equal distance, even when the pair
    // didn't start the charge.
    const auto away = [&](int star) { return distance(playerTr[star]->position(), object().position()); };
    EmitEnergyFlow::Emit(*playerTr[away(a) <= away(b) ? a : b], object(), 135, 15, 1, 1);
}

void SymbolStar::LightDestination() {
    IgnitePuzzleStar();
    // Arrival can repeat from frame to frame, so the sound hangs on what `Wake` returns.
    if (LightStar::Wake(destinationTr)) NewSoundManager::instance().PlayLv1Lv2Sounds(object().find<AudioSource>());
}

void SymbolStar::SetShown(bool shown) {
    circleRenderer->setEnabled(shown);
    SetEmitting(shown);
}

FallenStarAuto::FallenStarAuto() {
    notFollow = true;
    catchUpRange = 10;
}

void FallenStarAuto::onStart() {
    playerTr = {Utility::GetATr(), Utility::GetBTr()};
    SymbolStar::onStart();
}

void FallenStarAuto::Act() {
    WidenCatchInEnding();
    RunState();
    if (isFalling) FallingStarFlash();
    UpBoost();
}

void FallenStarAuto::AwaitCharge() {
    ChargeIfPassedInEnding();
    SymbolStar::AwaitCharge();
}

// `AwaitCharge` no longer runs once the star falls, so the test for the ending is made here again.
void FallenStarAuto::MeetPair() {
    if (IsWithin(b, chargeRange) && !EarlierFlags::isHit) EarlierFlags::hittingInitial = true;
    if (IsPairNear()) StartFlash();
    ChargeIfPassedInEnding();
}

void FallenStarAuto::CaughtBoth() {
    SymbolStar::CaughtBoth();
    CameraManager::ZoomOut(10);
}

void SymbolActivateStar::Act() {
    // Charged without `notFollow`, the star enters FOLLOWING_1, which isn't run here, so it stays
    // lit in its place.
    if (myState == STATE::NONE || myState == STATE::RECHARGING || myState == STATE::RISING) RunState();
}

void InteractStar::onStart() {
    EarlierStar::onStart();
    // Only the colour is set here; `ShiningStar::onFrame` keeps writing the alpha from
    // `brightness`.
    circleRenderer->material.tintColor.setRgb({0.5, 0.5, 0.5});
    sphereSpark->material.tintColor.setRgb({0.5, 0.5, 0.5});
}

void InteractStar::Act() {
    WidenCatchInEnding();
    RunState();
    UpBoost();
}

void InteractStar::AwaitCharge() {
    ChargeIfPassedInEnding();
    // A tower's star listens to its tower and not to the pair; `GenerateStar` counts only for the
    // others.
    if (lighthouseStar ? mylighthouse->get<LightHouse>().chargeDone : GenerateStar || IsChargedByPair()) ToRecharging();
}

void InteractStar::MeetPair() {
    if (IsWithin(b, chargeRange)) EarlierFlags::hittingInitial = true;
    ChargeIfPassedInEnding();
}

// Adds 0.9 per second, so from 0.1 the star reaches about 1 in the one second of its charge.
void InteractStar::BrightenWithCharge() { brightness += (1 - startBrightness) / rechargingTime * Time::delta(); }

void InteractStar::TakeOff() {
    EarlierStar::TakeOff();
    PlayAudioSoon();
}

void InteractStar::LightDestination() { IgnitePuzzleStar(); }

}  // namespace lirrow
