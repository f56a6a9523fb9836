/*
 * Unlocks the lower snow circles by star A's height and lets the floors and lines of each circle
 * respond. The flags are static members of SnowCircles; CircleMarks finds the one that belongs to
 * an object's height, and refresh copies it into that object's own status. Along a row of floors
 * the signal then travels through `activated`, each floor waiting for the one before it.
 */
#include "chapters/late/snow/stairs/Circles.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stairs/Symbols.h"

namespace lirrow {

using namespace snow;

CircleMarks CircleMarks::inScene() {
    return {getObject("Circle1Mark").z(), getObject("Circle2Mark").z(), getObject("Circle3Mark").z()};
}

bool* CircleMarks::flagAt(float z) const {
    // Testing from the top down finds the highest mark passed. With marks at 100, 300 and 500,
    // height 301 belongs to the second circle, but 300 itself still to the first.
    if (z > Circle3Mark) return &SnowCircles::Circle3Unlocked;
    if (z > Circle2Mark) return &SnowCircles::Circle2Unlocked;
    return z > Circle1Mark ? &SnowCircles::Circle1Unlocked : nullptr;
}

void CircleMarks::refresh(bool& myCircleStatus, float z) const {
    if (const bool* unlocked = flagAt(z)) myCircleStatus = *unlocked;
}

void SnowLevelCircleManager::onFrame() {
    if (starA().z() > marks.Circle1Mark + circleHeight) Circle1Unlocked = true;
    if (starA().z() > marks.Circle2Mark + circleHeight) Circle2Unlocked = true;
}

void BackgroundSnowFloor::onStart() {
    activated = false;
    myLightedFloors = object().child("Lighted").getAllInChildren<SpriteRenderer>();
    myNormalFloors = object().child("Normal").getAllInChildren<SpriteRenderer>();
    halo = object().child("Lighted/ActiveSymbol/SnowSymbolLight").get<SpriteRenderer>();
    marks = CircleMarks::inScene();
}

void BackgroundSnowFloor::onFrame() {
    marks.refresh(myCircleStatus, object().z());
    if (!activated) AwaitTurn();
    if (activated) LightUp();
}

void BackgroundSnowFloor::AwaitTurn() {
    for (const auto& sprite : myLightedFloors) sprite->color.a = 0;
    // The first floor counts at half speed, so its 0.4 takes 0.8 seconds after the unlocking. Each
    // later floor follows 0.4 seconds after its predecessor, which puts the third at about 1.6.
    if (!prevSnowFloor && myCircleStatus) waitTime -= Time::delta() / 2;
    if (prevSnowFloor && prevSnowFloor->get<BackgroundSnowFloor>().activated) waitTime -= Time::delta();
    activated = waitTime <= 0;
}

/// The halo is a lit sprite too, so it fades by only the difference of the two rates.
void BackgroundSnowFloor::LightUp() {
    swell(halo->object(), 10);
    // The halo grows by 10 a second and starts to dim only beyond size 6; from full, a net loss of
    // 0.3 a second takes over three seconds.
    if (halo->object().localScale().x > 6) halo->color.a -= 1.3f * Time::delta();
    for (const auto& sprite : myNormalFloors) fallTo(sprite->color.a, 0);
    for (const auto& sprite : myLightedFloors) riseTo(sprite->color.a, 1);
}

void SnowLineFade::onFrame() {
    object().get<SpriteRenderer>().color.a = alpha;
    const auto shows = [](Ref<Object> star) { return star && star->get<SpriteRenderer>().color.a > 0.1f; };
    fade(alpha, shows(myStairStar1) && shows(myStairStar2), 3);

    marks.refresh(myCircleStatus, object().z());
    // Either signal is enough, the circle's or the symbol's. A line below the first circle keeps
    // its false status and so depends on the symbol alone.
    if (!myCircleStatus && !object().parent().get<SnowLevelActiveSymbol>().activated) return;
    waitFadetime -= Time::delta();
    // This must outrun the fade above, which still adds 3 a second while both stars show; 5 leaves
    // a net fall of 2.
    if (waitFadetime <= 0) fallTo(alpha, 0, 5);
}

}  // namespace lirrow
