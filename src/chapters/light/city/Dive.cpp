/*
 * Moves the city, the tree and the sun by the shared CityStage::myLv3Stage. SubLevel3DiveIn takes
 * up a new stage after a wait, then brings its container along y to that stage's depth, and
 * divingIn stays true from the wait until the landing. The tree and the sun use the stage as an
 * index into their own tables and creep there at a constant speed.
 */
#include "chapters/light/city/Dive.h"

#include "chapters/light/Delay.h"
#include "chapters/light/towers/StarPair.h"

namespace lirrow {
namespace {

// Unsigned, so that a negative stage would become a huge number and fail the callers' size checks
// just as one past the end does.
std::size_t stageNumber() { return static_cast<std::size_t>(CityStage::myLv3Stage); }

}  // namespace

void SubLevel3DiveIn::onStart() {
    divingIn = false;  // the last game may have been left in mid-dive
    originalY = object().y();
    diveSpeed = OriginaldiveSpeed;
    for (const Object& star : findStars()) {
        trails.emplace_back(star.get<ParticleSystem>());
        trails.emplace_back(star.child("ShortTrail").get<ParticleSystem>());
    }
}

void SubLevel3DiveIn::Dive() {
    if (currentStage < CityStage::myLv3Stage) TakeUpStage();
    // Measured from the starting depth, so landing errors do not add up: from -500 with a distance
    // of 100, stage number 2 lies at -300.
    const float goalY = originalY + diveDistance * static_cast<float>(currentStage);
    const float left = goalY - object().y();
    if (left <= 0) {
        if (left < 0) object().setY(goalY);
        if (currentStage == CityStage::myLv3Stage) divingIn = false;
        return;
    }
    Utility::Approach(diveSpeed, OriginaldiveSpeed, diveAc);
    // Brakes the landing: with 2 units left, the speed is at most 2.1. The next dive picks up
    // speed from the low value left here.
    Utility::LimitValue(diveSpeed, 0, left + landingSpeed);
    object().move(yAxis * (diveSpeed * Time::delta()));
    divingIn = true;
    for (ParticleSystem& trail : trails) SetGameParticle(trail);
}

void SubLevel3DiveIn::TakeUpStage() {
    divingIn = true;
    if (!hasRunOut(DiveWaitTimeForCamera)) return;
    currentStage = CityStage::myLv3Stage;
    DiveWaitTimeForCamera = laterWaitTime;
}

void SubLevel3DiveIn::SetGameParticle(ParticleSystem& TargetSystem) const {
    for (Particle& particle : TargetSystem.particles()) particle.velocity = yAxis * diveSpeed;
}

void Lv3TreeMove::onStart() {
    blur = getObject("tree_blur_B-").get<SpriteRenderer>();
    lightUp = getObject("tree_lightup_A").get<SpriteRenderer>();
}

void Lv3TreeMove::onFrame() {
    const std::array depths{SubLevel0Y, SubLevel1Y, SubLevel2Y, SubLevel3Y, SubLevel4Y, SubLevel5Y};
    if (stageNumber() < depths.size() && object().y() < depths[stageNumber()] - lag) {
        object().move(yAxis * (speed * Time::delta()));
    }
    blur->color = white.withAlpha(progress(SubLevel0Y, SubLevel2Y, object().y()));
    lightUp->color = white.withAlpha(progress(SubLevel2Y, SubLevel3Y, object().y()));
}

void SunFall::onFrame() {
    const std::array heights{SubLevel0Z, SubLevel1Z, SubLevel2Z, SubLevel3Z, SubLevel4Z, SubLevel5Z};
    if (stageNumber() < heights.size()) targetZ = heights[stageNumber()];
    // The sun only sinks; a target above it leaves it where it is.
    if (object().z() > targetZ) object().move(zAxis * (-speed * Time::delta()));
}

}  // namespace lirrow
