// What befalls the stars under the earlier controllers, and how they show it: glow, hits, snow and the end sequence.

#include "core/Utility.h"
#include "core/effects/FadeEffect.h"
#include "core/shared_state/EarlyGame.h"
#include "legacy/controllers/EarlierController.h"

namespace lirrow {
namespace {

constexpr float heartbeatRate = 5, dimmest = 0.1f;
constexpr float brightnessHitModSet = 0.1f, brightnessSnowModSet = 0.5f, dimmingRate = 1;
constexpr float hitTime = 3, sparkRest = 0.5f, upSpeedHitMin = 5, hitEmissionRateMod = 0.5f;
constexpr float snowModLerpRate = 1;
constexpr float fadeTime = 2, endFallingHeight = 30, endFallingDistance = 50;
constexpr float bUpSpeedMax_End = 30, bSpeedMax_End = 0, endbSpeedMaxLerpRate = 1;

}  // namespace

void EarlierController::AssignBrightnessHolders(const Object& star) {
    Glow glow{star.child("Circle").get<Renderer>(), star.child("Sphere_spark").get<ParticleSystem>(),
              star.child("ShortTrail").get<ParticleSystem>(), star.get<ParticleSystem>()};
    // These are the full rates that setEmission() scales, so they must be read before anything
    // thins them; otherwise later shares would compound. Callers add star A before star B, since
    // places in glows tell them apart.
    glow.ShortTrailEmissionRate = glow.ShortTrail->rate;
    glow.TrailEmissionRate = glow.Trail->rate;
    glows.push_back(glow);
}

float EarlierController::pulse(float nearLevel, float lossPerUnit, float mean, float swing, float ceiling) const {
    const float beat = mean + swing * std::sin(heartbeatRate * Time::now());
    // With pulse(1, 0.005, 0.8, 0.3) and a distance of 20 this is 0.9 times a beat of 0.5 to 1.1,
    // so 0.45 to 0.99. The floor also catches the negative product far apart.
    return clamp((nearLevel - lossPerUnit * dist) * beat, dimmest, ceiling);
}

void EarlierController::easeDimming() {
    Utility::LerpApproach(brightnessHitMod, flags.isHit ? brightnessHitModSet : 1, dimmingRate);
    Utility::LerpApproach(brightnessSnowMod, inSnow ? brightnessSnowModSet : 1, dimmingRate);
}

void EarlierController::shine(float level, float aOwn, float bOwn) {
    // Even places in glows are star A's and odd ones star B's, with the mirror images from a2 on.
    // Star B dims with hits at all times, star A by itself only once the end sequence has begun;
    // before that the caller's aOwn decides.
    const float own[] = {isAt(Ending::NONE) ? aOwn : brightnessHitMod, bOwn * brightnessHitMod};
    for (int i = 0; i < std::ssize(glows); ++i) {
        const float alpha = level * brightnessSnowMod * own[i % 2] * (i >= a2 ? mirrorBrightnessMod : 1);
        glows[i].CircleRenderer->material.tintColor = parColor.withAlpha(alpha);
        glows[i].SphereSpark->material.tintColor = glows[i].ShortTrail->material.tintColor =
            parColor.withAlpha(alpha / 2);
    }
}

/// A hit lasts its time and then until the stars are close, unless it is forced to end.
void EarlierController::GetHit() {
    if (flags.hittingInitial && !isAt(Ending::RISING)) beginHit();
    const bool forced = tuning.hitsMayBeEnded && flags.hittingForcedEnd;
    const bool ends = flags.isHit && (forced || (hitTimer <= 0 && isClose()));
    if (ends) {
        flags.isHit = false;
        // Starts the count of the rest from 0, whether the hit was cut short or ran past its time
        // waiting for the stars to meet.
        hitTimer = 0;
        setEmission(1, 1);
    }
    // Where it runs on between hits, below 0 it tells how long the rest has been.
    if (tuning.restIsTimed || (flags.isHit && !ends)) hitTimer -= Time::delta();
    flags.hittingForcedEnd = false;
}

void EarlierController::beginHit() {
    flags.isHit = true;
    flags.hittingInitial = false;
    // Read before hitTimer is set again: only a rest of more than half a second lets the AfterRest
    // spark play.
    const bool rested = hitTimer < -sparkRest;
    const bool sparks = tuning.hitSpark == HitSpark::Always || (tuning.hitSpark == HitSpark::AfterRest && rested);
    if (sparks && isAt(Ending::NONE)) bTr->child("HitSpark").get<ParticleSystem>().play();
    hitTimer = hitTime;
    if (!tuning.faints || charFaint::faintTimer > 0) bUpSpeed = std::min(bUpSpeed, upSpeedHitMin);

    const float thinned = hitEmissionRateMod * currentSnowMod;
    setEmission(tuning.hitThinsBothStars || !isAt(Ending::NONE) ? thinned : currentSnowMod, thinned);
}

void EarlierController::setEmission(float aShare, float bShare) {
    for (int i = 0; i < std::ssize(glows); ++i) {
        const float share = i % 2 == a ? aShare : bShare;
        glows[i].Trail->rate = glows[i].TrailEmissionRate * share;
        glows[i].ShortTrail->rate = glows[i].ShortTrailEmissionRate * share;
    }
}

void EarlierController::SnowEffectManager() {
    if (std::exchange(flags.snowEffectInitial, false)) {
        inSnow = true;
        snowCheckTimer = snowCheckTime;
    }
    // Eased before the early return, so that it can recover towards 1 once the snow is over.
    Utility::LerpApproach(currentSnowMod, inSnow ? tuning.snowModSet : 1, snowModLerpRate);
    if (!inSnow) return;
    if (snowCheckTimer > 0) {
        snowCheckTimer -= Time::delta();
    } else {
        inSnow = false;
        // With no time left to set, each later request for snow is over within the call that takes
        // it.
        if (tuning.snowLingersOnce) snowCheckTime = 0;
    }
}

/// The pair falls, the screen goes black, they wake apart on the ground, and once they have met they rise for good.
void EarlierController::EndGameManager() {
    switch (flags.myEndState) {
        case Ending::NONE: break;
        case Ending::FALL:
            requestEndHit();
            if ((endFallingTimer -= Time::delta()) > 0) break;
            flags.myEndState = Ending::BLACKOUT;
            FadeEffect::FadeOut(fadeTime, 0);
            break;
        case Ending::BLACKOUT:
            if ((endBlackoutTimer -= Time::delta()) <= 0) landApart();
            break;
        case Ending::ONGROUND:
            if (!isClose()) break;
            flags.hittingForcedEnd = true;
            flags.myEndState = Ending::RISING;
            break;
        case Ending::RISING:
            // The cap gains 1 a second while star B rises slower than 30. The sideways cap shrinks
            // towards 0 meanwhile, which leashB() turns into ever less sideways speed.
            if (bUpSpeed < bUpSpeedMax_End) bUpSpeedMax += Time::delta();
            Utility::LerpApproach(bSpeedMax, bSpeedMax_End, endbSpeedMaxLerpRate);
            if (flags.isHit) flags.hittingForcedEnd = true;
            break;
    }
}

void EarlierController::requestEndHit() {
    // With endRenewsHit the request is raised on every frame of the fall, so the hit's time keeps
    // starting over; without it a running hit is left to run out.
    if (tuning.endRenewsHit || !flags.isHit) flags.hittingInitial = true;
}

void EarlierController::landApart() {
    flags.myEndState = Ending::ONGROUND;
    FadeEffect::FadeIn(fadeTime, 0);
    requestEndHit();
    // With no floor left, isBelowFloor() turns false; otherwise star B could be driven up before
    // the two have met.
    FloatingFloor::minZPos = -infinity;
    bTr->setPosition({bTr->x(), 0, endFallingHeight});
    aTr->setPosition({bTr->x() + endFallingDistance, 0, endFallingHeight});
    Object& camera = Utility::CamTr();
    camera.setPosition({(aTr->x() + bTr->x()) / 2, camera.y(), endFallingHeight});
    aSpeed = bSpeed = 0;
}

}  // namespace lirrow
