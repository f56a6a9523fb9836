/*
 * A story of three companions is played by one object, star B, which is moved and rescaled
 * whenever a new companion is due. The flags of `Global` carry its stages in the order `lost1`,
 * `getstar2`, `start2`, `lost2`, `getstar3`, `start3`. Each frame steers star A, then sets the
 * heights, and only then lets AI advance the stage, so a new stage shapes the flight from the next
 * frame on.
 */
#include "legacy/private_edition/DragControl.h"

#include "core/Utility.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Log.h"

namespace lirrow {
namespace {

// The heights of the story
constexpr float firstFloor = 115, secondLoss = 320, secondFloor = 340, lagsAbove = 400;
constexpr float recordAbove = 500, tetherAbove = 513, parkAbove = 515, thirdFloor = 516, parkingHeight = 1231.26f;

constexpr float lostDistance = 50, touchDistance = 2;
constexpr float arrivalHeight = 50, sinkPerFrame = 0.2f;  ///< of a new companion
constexpr float lagSpeed = 2;

/// How star B is drawn to star A; below 0 it flees.
float attraction(float bHeight) {
    // The latest stage is tested first, because `start2` stays set after `start3`. The -1000 above
    // the first floor is what makes the first companion bolt; for a waiting one it has no effect,
    // as pushB then zeroes the speed.
    if (Global::start3) return 1;
    if (Global::start2) return -0.01f;
    if (bHeight > firstFloor) return -1000;
    return Global::getstar2 ? -0.01f : -1;
}

}  // namespace

DragControl::DragControl()
    : EarlierController(Flags::of<OwnFlags<DragControl>>(),
                        {.aAc = 10, .aDe = 30, .aSpeedDifMax = 35, .distMax_h = 100, .bAcMax = 10, .upDist = 5}) {}

float DragControl::LimitValue(float val, float min, float max) {
    Utility::LimitValue(val, min, max);
    return val;
}

void DragControl::onStart() {
    bSparkTr = bTr->child("Spark");
    // These flags outlast the object, so a new run has to clear them to begin with the first
    // companion.
    Global::lost1 = Global::getstar2 = Global::start2 = Global::lost2 = Global::getstar3 = Global::start3 = false;
}

void DragControl::onFrame() {
    measure();
    ControlA();
    Fly();
    AI();
}

void DragControl::ControlA() {
    steerA(arrowSide(), 1);
    if (!Global::lost1 || aTr->z() > tetherAbove) {
        tetherAndMoveA();
    } else {
        moveSideways(aTr, aSpeed);
    }
}

void DragControl::Fly() {
    constexpr float sway = 0.5f;
    const int waiting = Global::getstar2 + Global::getstar3;
    // While a companion waits, star A sinks whether it is close or not. With nobody waiting,
    // closeness lifts it, and going from -10 to 10 takes 20 / 15, or about 1.3 seconds.
    const int lift = !isClose() ? -1 : waiting == 0 ? 1 : -waiting;
    upSpeed = clamp(upSpeed + lift * upAc * Time::delta(), -upSpeedMax, upSpeedMax);
    landOnFloors();
    aTr->move(zAxis * (upSpeed * Time::delta()));
    // The first companion flees only sideways, since `lost1` does not release it from star A's
    // height.
    if (Global::start3 || (waiting == 0 && !Global::lost2)) bTr->setZ(aTr->z() + sway * std::sin(Time::now()));
    if (Global::lost2 && bTr->z() < secondFloor) bTr->setZ(secondLoss);
}

/// The two upper floors are thin: a star that is already far below one is left there.
void DragControl::landOnFloors() {
    constexpr float thin = 1;
    const auto land = [this](Object& star, float floor, float thickness) {
        if (star.z() >= floor || star.z() <= floor - thickness) return;
        star.setZ(floor);
        // `upSpeed` moves star A, so star B's landing throws star A up as well. Landing comes
        // before the move in Fly, which makes the bounce start in the same frame.
        upSpeed = jumpSpeed;
    };
    land(bTr, 0, infinity);
    checkpoint |= aTr->z() > firstFloor;
    checkpoint2 |= aTr->z() > secondFloor;
    checkpoint3 |= aTr->z() > thirdFloor;
    for (const auto star : {aTr, bTr}) {
        // A floor counts only once star A has been above it, so that the stars can rise through it
        // from below. With the thin floor at 340, a star at 339.5 is put back on it, and one at
        // 338 falls on.
        if (checkpoint) land(star, firstFloor, infinity);
        if (checkpoint2) land(star, secondFloor, thin);
    }
    if (checkpoint3) land(aTr, thirdFloor, thin);
}

void DragControl::AI() {
    Log::debug(format("{} {}", upSpeed, upSpeedMax));
    if (bTr->z() > firstFloor && !Global::getstar2 && !Global::start2) Global::lost1 = true;
    if (bTr->z() > secondLoss && !Global::getstar3) Global::lost2 = true;
    pushB();
    replaceFirstCompanion();
    SecondCompanion();
    ThirdCompanion();
    moveSideways(bTr, bSpeed);
}

void DragControl::pushB() {
    const float before = bSpeed;
    tuning.pull = attraction(bTr->z());
    pullB();
    if (Global::lost1) {
        bSpeed += bSpeed - before;  // it bolts twice as hard, and has no top speed
    } else if (Global::getstar2) {
        bSpeed = 0;
    } else {
        capB();
    }
}

void DragControl::replaceFirstCompanion() {
    if (Global::lost1 && std::abs(xDiff) > lostDistance) {
        placeB(aTr->x() + 20, aTr->z() + arrivalHeight, 2.5f);
        bSpeed = 0;
        // Both flags change together: with `lost1` cleared alone, AI would set it again as soon as
        // star B was above the first floor.
        Global::lost1 = false;
        Global::getstar2 = true;
    }
    if (Global::getstar2 && bTr->z() > firstFloor) bTr->move(-zAxis * sinkPerFrame);
    joinOnTouch(Global::getstar2, Global::start2);
}

/// Star A is carried on up and leaves it behind; the third one comes when star A has reached the next floor.
void DragControl::SecondCompanion() {
    // AI sets `lost2` again when the third companion is above 320, so without the test of `start3`
    // star A would be held at full speed for good.
    if (Global::lost2 && !Global::start3) {
        upSpeed = upSpeedMax;
        if (Global::getstar3) {
            Global::lost2 = false;
        } else if (checkpoint2) {
            placeB(aTr->x() + 100, aTr->z() + arrivalHeight, 1);
            bTr->get<ParticleSystem>().startColor = {255, 255, 255, 255};
            Global::getstar3 = true;
        }
    }
    if (Global::getstar3 && bTr->z() > secondFloor) {
        bTr->move(-zAxis * sinkPerFrame);
        bSpeed = 0;
    }
    joinOnTouch(Global::getstar3, Global::start3);
}

void DragControl::ThirdCompanion() {
    if (!Global::start3) return;
    const float height = aTr->z(), step = lagSpeed * Time::delta();
    // Ten seconds above 400 leave star B 20 units lower, and back below that height the lag
    // shrinks again at the same rate. This height replaces the one that Fly gave it in this frame.
    fallbehind = height > lagsAbove ? fallbehind + step : fallbehind > 0 ? fallbehind - step : 0;
    bTr->setZ(height - fallbehind);
    // The position is taken once, and before the parking test, so `temp` is filled even if star A
    // passes both heights in a single frame.
    if (height > recordAbove && !std::exchange(recordtemp, true)) temp = aTr->position();
    if (height > parkAbove) park();
}

/// Star B waits far above, and its sparks last long enough to show the way.
void DragControl::park() {
    placeB(temp.x + 20, parkingHeight, 1.7f);
    auto& sparks = bSparkTr->get<ParticleSystem>();
    sparks.rate = sparks.startLifetime = 50;
    // AI moves star B sideways after this, so a speed left over from pushB would carry it off its
    // mark.
    bSpeed = 0;
}

void DragControl::placeB(float x, float z, float scale) {
    bTr->setPosition({x, bTr->y(), z}).setLocalScale({scale, 0, scale});
}

void DragControl::joinOnTouch(bool& waits, bool& joined) const {
    if (!waits || distance(aTr->position(), bTr->position()) >= touchDistance) return;
    waits = false;
    joined = true;
}

}  // namespace lirrow
