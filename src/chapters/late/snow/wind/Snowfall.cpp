/*
 * Switches and shapes the chapter's particle systems according to the stage, the stars' heights
 * and the wind that SnowLevelManager computes. Marks in the scene are looked up once in onStart,
 * and each onFrame then compares heights with them to decide whether to emit. The wind-borne kinds
 * also place themselves upwind and turn with windDirectionY. An onStart that overrides another
 * calls its parent's first, because that is where myPar and the storm marks are filled in.
 */
#include "chapters/late/snow/wind/Snowfall.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"

namespace lirrow {

using namespace snow;

namespace {

// The angle is measured from the z axis. At 60 degrees, with the wind toward -x, a distance of 200
// gives about (173, 0, 100), which is to the right and above.
Vec3 upwind(float distance) {
    const float angle = toRadians(SnowLevelManager::windDirectionY);
    return Vec3{std::sin(angle), 0, std::cos(angle)} * distance;
}

// The calm wind of 50 plays at half speed, a gust's 300 at three times the speed.
float windPlaybackSpeed() { return SnowWind::windSpeed / 100; }

bool isRunEnding(float stormStart) { return inStage(STAGE::IV) && starA().z() > stormStart - 600; }

}  // namespace

void SnowParticles::onStart() {
    myPar = object().get<ParticleSystem>();
    StormStartMark = getObject("StormStartMark").z();
}

void BlizzardSnowParticle::onFrame() {
    auto& myPar = object().get<ParticleSystem>();
    myPar.emitting = inStage(STAGE::V);
    if (!myPar.emitting) return;
    object().setPosition(Utility::CamTr()->position() + upwind(OffsetX) - yAxis * belowCamera);
    object().setEuler({180, SnowLevelManager::windDirectionY, 0});
    myPar.playbackSpeed = windPlaybackSpeed();
}

void FrontSnow::onStart() {
    SnowParticles::onStart();
    myPar->emitting = false;
}

void FrontSnow::onFrame() { myPar->emitting = isRunEnding(StormStartMark) || inStage(STAGE::V); }

void QuietSnow::onStart() {
    SnowParticles::onStart();
    myPar->emitting = false;
}

void QuietSnow::onFrame() {
    myPar->emitting = isRunEnding(StormStartMark) || (inStage(STAGE::V) && SnowWind::SnowBlizzardFinished);
}

void SnowAppear::onStart() {
    SnowParticles::onStart();
    myPar->emitting = false;
    CheckPoint2Mark = getObject("CheckPoint_2").z();
    ParticleMaterialColor = myPar->material.tintColor;
}

void SnowAppear::onFrame() {
    if (!QuietSnow && !FrontSnow) return Thicken();
    myPar->emitting = IsFalling();
    if (!SnowLevelActiveSymbol::SnowLevelTimeStop) return;
    for (Particle& flake : myPar->particles()) flake.velocity = {};
}

// In stage V the quiet kind falls below the storm's start and again once the wind has dropped to
// 0, while the front kind falls throughout. Before that stage, both need star B within the 800
// below the checkpoint.
bool SnowAppear::IsFalling() const {
    if (!inStage(STAGE::V)) return strictlyBetween(CheckPoint2Mark - 800, starB().z(), CheckPoint2Mark);
    return !QuietSnow || starB().z() < StormStartMark || SnowWind::windSpeed <= 0;
}

void SnowAppear::Thicken() {
    myPar->material.tintColor = ParticleMaterialColor;
    if (!inStage(STAGE::V)) return;
    // Gives three bands. At -150 nothing is emitted and the tint keeps its alpha, at -50 snow is
    // emitted while the alpha falls toward 0, and above 0 the alpha rises toward 0.5.
    const float height = starB().z() - StormStartMark;
    myPar->emitting = height > -100 && !SnowLevelActiveSymbol::SnowLevelTimeStop;
    if (height <= -100) return;
    height > 0 ? riseTo(ParticleMaterialColor.a, 0.5f, 0.2f) : fallTo(ParticleMaterialColor.a, 0, 0.2f);
}

void StormFollower::onStart() {
    SnowParticles::onStart();
    StormEndMark = getObject("StormEndMark").z();
}

void StormFollower::Follow(float turn) {
    object().setPosition(Vec3{starA().x(), object().y(), starA().z() - 30} + upwind(OffsetX));
    object().setEuler({0, SnowLevelManager::windDirectionY + turn, 0});
}

bool StormFollower::InStorm() const { return strictlyBetween(StormStartMark, starA().z(), StormEndMark); }

void WindCloudParticle::onStart() {
    StormFollower::onStart();
    originalEmissionRate = myPar->rate;
}

void WindCloudParticle::onFrame() {
    Follow(180);
    const Density wanted = WantedDensity();
    if (SnowWind::SnowBlizzardFinished) {
        // At 0.01 per second, clouds of alpha 1 take 100 s to clear after the blizzard.
        Utility::Approach(alpha, 0, 0.01f);
    } else if (InStorm()) {
        Utility::Approach(alpha, wanted.alpha, winStrong ? 1 : 0.1f);
    } else {
        Utility::Approach(alpha, 0, 0.1f);
    }
    myPar->playbackSpeed = windPlaybackSpeed();
    // Scales the rate saved at the start, not the current one, which would multiply itself up
    // frame after frame.
    myPar->rate = originalEmissionRate * wanted.rate;
    myPar->emitting = alpha > 0;
    Utility::SetAlpha(myPar, alpha);
}

WindCloudParticle::Density WindCloudParticle::WantedDensity() const {
    switch (SnowWind::blowState) {
        case SnowWind::BLOW_STATE::PRE: return {1.5f, winStrong ? 0.2f : 0.7f};
        case SnowWind::BLOW_STATE::BLOW: return {3, 1};
        // Covers the calm as well as a gust that dies away: the strong clouds then aim at nothing,
        // the others at an alpha of 0.4.
        default: return winStrong ? Density{0, 0} : Density{1, 0.4f};
    }
}

void BlowingWindFollowChar::onStart() {
    StormFollower::onStart();
    Circle1Mark = getObject("Circle1Mark").z();
    Circle2Mark = getObject("Circle2Mark").z();
    Circle3Mark = getObject("Circle3Mark").z();
}

void BlowingWindFollowChar::onFrame() {
    const bool stopped = SnowLevelActiveSymbol::SnowLevelTimeStop;
    if (stopped || SnowWind::windSpeed == 0) {
        myPar->emitting = false;
        if (stopped) return FadeLiveParticles();
        myPar->startColor = white.withAlpha(0);
        return;
    }
    if (inStage(STAGE::V) && InStorm()) {
        myPar->emitting = true;
        Follow(90);
    } else if (starA().z() < StormStartMark + 200) {
        // Between the two conditions the last value stands. Star A can leave through the top of
        // the storm with wisps still being emitted, and they stop only when it is less than 200
        // above the storm's start.
        myPar->emitting = false;
    }
    myPar->startColor = StartColor();
    if (SnowWind::SnowBlizzardFinished) myPar->emitting = false;
}

/// Their alpha moves in steps of a byte.
void BlowingWindFollowChar::FadeLiveParticles() {
    for (Particle& wisp : myPar->particles()) {
        wisp.color.a = roundToInt(clamp01(wisp.color.a - Time::delta() / 3) * 255) / 255.f;
    }
}

Color BlowingWindFollowChar::StartColor() const {
    struct Circle {
        float mark, from, to;
        bool unlocked;
    };
    const float z = starA().z();
    // The highest circle is tried first and the first band that holds star A decides. In the
    // second circle, 65 above its mark, a locked circle gives 65 / 80, about 0.81, and an unlocked
    // one gives 0.
    for (const Circle& circle : {Circle{Circle3Mark, Circle3Mark + 45, StormEndMark, SnowCircles::Circle3Unlocked},
                                 {Circle2Mark, Circle2Mark + 25, Circle2Mark + 200, SnowCircles::Circle2Unlocked},
                                 {Circle1Mark, Circle1Mark + 20, Circle1Mark + 200, SnowCircles::Circle1Unlocked}}) {
        if (!strictlyBetween(circle.from, z, circle.to)) continue;
        return white.withAlpha(circle.unlocked ? 0 : (z - circle.mark) / 80);
    }
    // Outside the circles the alpha grows from 0.1 at the storm's start to 0.3 at its end, so
    // halfway up it is 0.2.
    return myPar->startColor.withAlpha(0.1f + 0.2f * (z - StormStartMark) / (StormEndMark - StormStartMark));
}

}  // namespace lirrow
