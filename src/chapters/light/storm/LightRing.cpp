/*
 * Shields the pair with a ring while they cross a dark cloud. The cloud's trigger sets
 * intoDarkCloud, shows the ring and wears it down. The ring measures the stars' sideways gap,
 * offers Xdiff and outofrange to the cloud, and switches its own collider.
 */
#include "chapters/light/storm/LightRing.h"

#include "chapters/light/storm/Clouds.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/physics/Collider.h"

namespace lirrow {

void LightCircle::onStart() {
    object().get<Renderer>().setEnabled(false);
    object().get<SphereCollider>().setEnabled(false);
}

void LightCircle::onCollision(Object& other) {
    Log::info("hit");
    if (other.tag() == "FallenStar") other.destroy();
}

void LightCircle::onFrame() {
    const auto& [starA, starB] = playerTr;
    // A gap of 2 gives 1 - 2 / 5 = 0.6, and a gap of 5 gives 0.
    const float circleAlpha = 1 - Xdiff / vanishingGap;
    Xdiff = std::abs(starA->x() - starB->x());
    auto& sphere = object().get<SphereCollider>();
    if (intoDarkCloud) {
        outofrange = Xdiff >= CircleRange;
        if (!outofrange) object().get<Renderer>().material.color.a = circleAlpha;
        sphere.setEnabled(!outofrange);
    }
    object().setPosition((starA->position() + starB->position()) / 2);
    // WearRing shrinks the scale, so the collider shrinks with the ring.
    sphere.radius = object().localScale().x;
}

void DarkCloudCircle::onStart() {
    darkTimer = darkcloudTime;
    myCircle->get<Renderer>().setEnabled(false);
    // Saved before any wear, because onTriggerExit restores this size.
    originalSize = myCircle->localScale();
}

void DarkCloudCircle::onTriggerStay(Object& other) {
    auto& ring = myCircle->get<LightCircle>();
    ring.intoDarkCloud = true;
    myCircle->get<Renderer>().setEnabled(darkTimer > 0 && !ring.outofrange);
    if (ring.Xdiff > ring.CircleRange) EarlierFlags::hittingInitial = true;
    if (isClear) return;
    StarHitCloud::FlashOnce(other);
    const bool isStarB = other.tag() == "Player" && other.layer == starBLayer;
    // Counting star B alone keeps the ring from wearing twice as fast with both stars inside.
    if (isStarB && EarlierFlags::myEndState != EarlierFlags::EndState::RISING) WearRing();
}

void DarkCloudCircle::WearRing() {
    darkTimer -= Time::delta();
    // Each axis loses a third of a unit per second, so three seconds take 1 off the scale.
    myCircle->setLocalScale(myCircle->localScale() - Vec3::all(Time::delta() / 3));
    if (darkTimer <= 0) EarlierFlags::hittingInitial = true;
}

void DarkCloudCircle::onTriggerExit(Object&) {
    darkTimer = darkcloudTime;
    myCircle->get<LightCircle>().intoDarkCloud = false;
    myCircle->setLocalScale(originalSize);
}

void DarkCloudCircle::onFrame() {
    if (!myCircle->get<LightCircle>().intoDarkCloud) myCircle->get<Renderer>().setEnabled(false);
}

}  // namespace lirrow
