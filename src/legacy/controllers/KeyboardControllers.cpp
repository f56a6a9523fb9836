/*
 * Drives stars A and B from the keys, in a set order of steps per frame over state that
 * EarlierController holds. After measure(), star A is steered and its speed held within a range
 * around star B's speed from the frame before. Star B's height comes next, then star A's relative
 * to it, and star B's sideways move after that. Where hits and snow exist, the glow is drawn
 * before GetHit() changes the flags, so a new hit shows a frame later. KeyboardJourney fixes this
 * order and leaves steering, the rise cap and the carrying of star B to its subclasses.
 */
#include "legacy/controllers/KeyboardControllers.h"

namespace lirrow {

CharControl::CharControl()
    : EarlierController(Flags::of<OwnFlags<CharControl>>(),
                        {.aAc = 10, .aDe = 30, .aSpeedDifMax = 35, .distMax_h = 100, .bAcMax = 10, .upDist = 5}) {}

void CharControl::onFrame() {
    constexpr float sway = 0.5f;
    measure();
    steerA(arrowSide(), 1);
    tetherAndMoveA();

    accelerateB(isClose());
    capAndMoveB(1);
    // Set after capAndMoveB(), so star A takes star B's new height and stays within half a unit of
    // it; it has no rise speed of its own here.
    aTr->setZ(bTr->z() + sway * std::sin(Time::now()));

    pullB();
    capB();
    moveSideways(bTr, bSpeed);
}

CharControl_upanddown::CharControl_upanddown()
    : EarlierController(Flags::of<OwnFlags<CharControl_upanddown>>(), {.aAc = 10,
                                                                       .aDe = 30,
                                                                       .aSpeedDifMax = 35,
                                                                       .distMax_h = 100,
                                                                       .bAcMax = 10,
                                                                       .aUpSpeedDifMax = 15,
                                                                       .distMax_v = 25}) {}

void CharControl_upanddown::onStart() {
    EarlierController::onStart();
    SparkParSys = {aTr->child("Spark").get<ParticleSystem>(), bTr->child("Spark").get<ParticleSystem>()};
    SphereParSys = {aTr->child("Sphere").get<ParticleSystem>(), bTr->child("Sphere").get<ParticleSystem>()};
}

void CharControl_upanddown::onFrame() {
    measure();
    steerA(arrowSide(), 1);
    tetherAndMoveA();

    const bool close = dist < tuning.upDist;
    accelerateB(close);
    capAndMoveB(1);
    climbA(close, aUpSpeed < bUpSpeedMax);
    tetherAndLiftA();

    pullB();
    capB();
    moveSideways(bTr, bSpeed);

    SparkEffect(a, aSpeed, aUpSpeed);
    SparkEffect(b, bSpeed, bUpSpeed);
    // At a distance of 10 the first factor is 0.7 and the beat runs from 0.4 to 1, so the product
    // swings between 0.28 and 0.7; from 30 on it rests at the floor of 0.1.
    for (const auto sphere : SphereParSys) sphere->material.tintColor = grey.withAlpha(pulse(1, 0.03f, 0.7f, 0.3f));
}

/// The sparks leave a star as fast as it flies, and the same way.
void CharControl_upanddown::SparkEffect(int star, float speed, float upSpeed) {
    ParticleSystem& sparks = SparkParSys[star];
    sparks.object().setRotation(Rotation::looking({speed, (star == a ? aTr : bTr)->y(), upSpeed}));
    sparks.startSpeed = Vec2{speed, upSpeed}.length();
}

CharControl_upanddown2_lightdown::CharControl_upanddown2_lightdown()
    : EarlierController(Flags::of<OwnFlags>(), {.aAc = 10,
                                                .aDe = 30,
                                                .aSpeedDifMax = 20,
                                                .bAcMax = 10,
                                                .upDist = 5,
                                                .snowModSet = 0.3f,
                                                .hitsMayBeEnded = false,
                                                .hitThinsBothStars = true}) {}

void CharControl_upanddown2_lightdown::onStart() {
    EarlierController::onStart();
    for (const auto star : {aTr, bTr}) AssignBrightnessHolders(star);
}

void CharControl_upanddown2_lightdown::onFrame() {
    constexpr float steeringStrength = 2, rightwardSlack = 5, upDistOnKey = 100;
    measure();
    steerA(arrowSide(), steeringStrength);
    // The slack is added to the rightward bound alone. With the other factors at 1, star A on the
    // right is not driven back until 1.25 times the tether's length, where 20 * (1 - 1.25) + 5 =
    // 0.
    tetherAndMoveA(rightwardSlack);

    if (Input::held(Key::Up)) tuning.upDist = upDistOnKey;
    accelerateB(isClose() && !isHit);
    capAndMoveB(1);
    tetherAndLiftA();

    pullB();
    leashB();
    moveSideways(bTr, bSpeed);

    easeDimming();
    shine(pulse(0.8f, 0.005f, 0.5f, 0.1f, 0.6f), brightnessHitMod);
    GetHit();
    SnowEffectManager();
    QuitAndRestart();
}

void KeyboardJourney::onStart() {
    EarlierController::onStart();
    for (const auto star : {aTr, bTr}) AssignBrightnessHolders(star);
}

void KeyboardJourney::onFrame() {
    measure();
    easeEndSpeedMod();
    steer();
    tetherAndMoveA();

    // A hit cancels only the rise that closeness gives; below the floor or in the last rise star B
    // climbs all the same.
    accelerateB((isClose() && !flags.isHit) || isBelowFloor() || isAt(Ending::RISING));
    // The cap has to be set before capAndMoveB() applies it; likewise carryB() below must come
    // before leashB(), which bounds the sum of pull and wake.
    setRiseCap();
    capAndMoveB(1);
    climbA(isClose());
    tetherAndLiftA();

    pullB();
    carryB();
    leashB();
    moveSideways(bTr, bSpeed);

    easeDimming();
    shine(pulse(1, 0.005f, 0.8f, 0.3f), 1);
    GetHit();
    SnowEffectManager();
    QuitAndRestart();
    EndGameManager();
}

CharControl_Nov22Copy::CharControl_Nov22Copy()
    : KeyboardJourney(Flags::of<OwnFlags>(), {.aAc = 10,
                                              .aDe = 30,
                                              .aSpeedDifMax = 20,
                                              .bAcMax = 10,
                                              .upDist = 5,
                                              .snowModSet = 0.3f,
                                              .endRenewsHit = true}) {}

void CharControl_Nov22Copy::steer() { steerA(arrowSide(), endSpeedMod); }

NewControl::NewControl()
    : KeyboardJourney(Flags::of<OwnFlags>(),
                      {.aSpeedDifMax = 20, .pull = attracted, .upDist = 5, .snowModSet = 0.3f, .endRenewsHit = true}) {}

void NewControl::steer() {
    steerA(keySide(), endSpeedMod);
    keepSpeedsApart();
}

/// The gap is signed here: the further star A is to the left, the faster the pair may rise and sink.
void NewControl::setRiseCap() {
    // At xDiff = 5 the extra is 0; with star A 10 to the left it is (5 + 10) * 2 = 30. From 5 to
    // the right onwards the cap is left as it stands.
    constexpr float reach = 5, gain = 2;
    Log::debug(format("{}", bUpSpeedMax));
    if (xDiff < reach) bUpSpeedMax = (reach - xDiff) * gain + bUpSpeedMax_Norm;
}

}  // namespace lirrow
