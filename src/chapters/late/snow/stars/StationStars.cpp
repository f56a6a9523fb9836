/*
 * Flies small stars through a state machine: each one waits, trails star A, then star B, and then
 * rises, and arrival at the top station adds to StationEnergy. Charge() opens the chase, Follow()
 * runs both of its legs, and Move() turns whatever direction_target holds into motion. Rising
 * stars add a cycle of freezing and thawing, and lift the pair while they fly close to it. Stair
 * stars pick one of three stations by height, once a release component on the same object has sent
 * them off.
 */
#include "chapters/late/snow/stars/StationStars.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stairs/Stairs.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "chapters/late/snow/stars/Station.h"
#include "core/camera/CameraManager.h"
#include "core/flow/GameController.h"
#include "core/shared_state/EarlierFlags.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

using namespace snow;
using enum StationStar::STATE;

void StationStar::onStart() { myTopStationTarget = getObject("StationTarget_Top"); }

// The countdown runs only while ToFollow is set. A rising star leaves waitChargeTime at 0, so it
// sets off in the same frame in which it notices a star.
void StationStar::Charge() {
    if (!ToFollow) return;
    waitChargeTime -= Time::delta();
    if (waitChargeTime > 0) return;
    ToFollow = false;
    BeginFollowing();
}

void StationStar::BeginFollowing() {
    myState = FOLLOWING_1;
    followingTimer = minFollowingTime;
}

void StationStar::Follow() {
    const bool first = myState == FOLLOWING_1;
    const Object& leader = first ? starA() : starB();
    if (first) ShowTrail(true);
    direction_target = leader.position() - object().position();
    Move();
    // Each leg lasts at least minFollowingTime, 2.5 seconds, even if the star is already within
    // catchUpRange, so the timer is wound up again for the second.
    if (followingTimer <= 0 && isWithin(leader, object(), catchUpRange)) {
        myState = first ? FOLLOWING_2 : StateAfterFollowing();
        if (first) followingTimer = minFollowingTime;
        if (!first) speedMax = speedMax_Rising;
    }
    if (followingTimer >= 0) followingTimer -= Time::delta();
}

void StationStar::Move() {
    Utility::LerpApproach(direction_current, direction_target, directionLerpRate);
    const float length = direction_current.length();
    // The distance covered per second is length times speed. With an offset 100 long the cap of 50
    // holds speed at 0.5; at a length of 20 it may grow to 2.5. A zero length takes the first
    // branch, so the division never meets it.
    if (length * speed < speedMax) {
        speed += acc * Time::delta();
    } else {
        speed = speedMax / length;
    }
    object().move(direction_current * speed * Time::delta());
}

void StationStar::ArriveAtTop() {
    if (isWithin(object(), myTopStationTarget, shineRange)) SnowStationManager::ShineTime = 1.5f;
    if (!isWithin(object(), myTopStationTarget, arrivalRange)) return;
    if (LastStairStar) {
        SnowWind::SnowBlizzardFinished = true;
        CameraManager::ZoomOut(3);
    }
    object().destroy();
    ++SnowStationManager::StationEnergy;
}

void StationStar::ShowTrail(bool shown) { object().get<ParticleSystem>().emitting = shown; }

void SnowRisingStar::onStart() {
    StationStar::onStart();
    myState = BeginWithFrozen ? TOFROZEN : NONE;
    StormStartMark = getObject("StormStartMark").z();
    Lv4ToLv5Mark = getObject("Lv4ToLv5Mark").z();
    RandomShake = Random::play.whole(-2, 2);
    RandomReduceSpeed = Random::play.between(2, 6);
    halo = object().child("RisingStarBackLight").get<SpriteRenderer>();
    myHaloAlpha = originHaloAlpha = halo->color.a;
    for (const int i : {1, 2, 3}) ice.push_back(object().child(format("SnowLevelIceStar{}", i)).get<SpriteRenderer>());
}

void SnowRisingStar::onFrame() {
    // Its sway and vibration step by the frame, so a pause would carry it off.
    if (GameController::isPause) return;
    StateStep();
    object().move(zAxis * A * std::sin(w * Time::now()));
    if (starA().z() < FlyToStationHeight) UpBoost();
    if (object().z() > Lv4ToLv5Mark + 10) object().destroy();
}

void SnowRisingStar::StateStep() {
    switch (myState) {
        case NONE: return Drift();
        case TOFROZEN:
        case FROZEN: return StayInIce();
        case FOLLOWING_1:
        case FOLLOWING_2: return Follow();
        case DEFROZEDRISE: return ReturnToFloor();
        case RISING: ArriveAtTop(); return Move();
        case RECHARGING:
        case STRUGGLE: return;
    }
}

void SnowRisingStar::Drift() {
    if (inStage(STAGE::V)) {
        const float depthFactor = std::abs(object().y() - starA().y()) >= 1 ? 1.5f : 1;
        object().move(zAxis * SnowRisingStarSpeed * depthFactor * Time::delta());
    } else {
        object().destroy();
    }
    object().move(xAxis * 0.25f * RandomShake * std::sin(Time::now()));
    if (eitherStarWithin(object(), noticeRange)) ToFollow = true;
    Charge();
}

void SnowRisingStar::StayInIce() {
    for (const auto& sprite : ice) sprite->color = {255, 255, 255, myIceAlpha};
    halo->color.a = myHaloAlpha;

    const bool freezing = myState == TOFROZEN;
    if (freezing && !Defroze && !FrozedFollow) Freeze();
    // A freezing star measures from itself, a frozen one from star A. Near the floor a touch sets
    // no flag, which leaves the thaw to the lit symbol below.
    const bool CloseToMySnowFloor = IsByFloor(freezing ? object() : starA());
    if (!CloseToMySnowFloor && eitherStarWithin(object(), touchRange)) {
        (SnowWind::windSpeed != 0 ? Defroze : FrozedFollow) = true;
    }
    if (Defroze || FrozedFollow) {
        if (freezing) fallTo(SnowRisingStarSpeed, 0, RandomReduceSpeed / 3);
        Thaw();
    }
    // IsByFloor() is false without a floor, so the symbol is read only where there is one.
    if (!IsByFloor(object())) return;
    if (myTargetSnowFloor->get<SnowLevelActiveSymbol>().mystate == SnowLevelActiveSymbol::STATE::LIGHTING) {
        FrozedFollow = true;
    }
}

void SnowRisingStar::Freeze() {
    fallTo(SnowRisingStarSpeed, 0, RandomReduceSpeed / 3);
    // A faster star first slows to 15 with its trail still on; ice and halo change only from there
    // down.
    if (SnowRisingStarSpeed > freezingSpeed) return;
    ShowTrail(false);
    riseTo(myIceAlpha, 1);
    fallTo(myHaloAlpha, 0);
    if (myHaloAlpha <= 0 && myIceAlpha >= 1 && SnowRisingStarSpeed <= 0) myState = FROZEN;
}

void SnowRisingStar::Thaw() {
    fallTo(myIceAlpha, 0);
    riseTo(myHaloAlpha, originHaloAlpha);
    if (myIceAlpha > 0 || myHaloAlpha < originHaloAlpha) return;
    BeginFollowing();
    FrozedFollow = false;
    // Defroze stays set, because StateAfterFollowing() reads it after the chase. The speed is
    // restored so that the next Freeze() has something to run down.
    if (Defroze) SnowRisingStarSpeed = freezingSpeed;
}

// Only a star thawed in the wind and not above FlyToStationHeight goes back: with 10400, one at
// 10000 returns and one at 10500 rises. Clearing Defroze lets StayInIce() freeze it again.
SnowRisingStar::STATE SnowRisingStar::StateAfterFollowing() {
    if (!Defroze || object().z() > FlyToStationHeight) return RISING;
    Defroze = false;
    return DEFROZEDRISE;
}

void SnowRisingStar::ReturnToFloor() {
    ShowTrail(true);
    if (inStage(STAGE::V) && myTargetSnowFloor) {
        const Vec3 toFloor = myTargetSnowFloor->position() - object().position();
        if (object().z() < starA().z() + 300) direction_target = toFloor * 0.1f;
        // The limit is drawn anew each frame between 20 and 60. Under 20 the star is sure to stop
        // and beyond 60 it cannot, so stars settle at uneven distances but inside floorRange.
        if (toFloor.length() < Random::play.between(20, floorRange)) myState = TOFROZEN;
    }
    Move();
}

void SnowRisingStar::UpBoost() {
    const bool flying = myState == FOLLOWING_1 || myState == FOLLOWING_2 || myState == RISING;
    const bool pushing = flying && isWithin(starA(), object(), upBoostRange) &&
                         isWithin(starB(), object(), upBoostRange) && starB().z() < ConstellationLimits::maxZPos;
    // From 0 the boost reaches its full 20 after one second of pushing, or after two once star A
    // is above StormStartMark. It dies away at the full rate either way, and the clamp keeps it
    // from going negative.
    const float buildUp = starA().z() > StormStartMark ? upSpeedBoostAc / 2 : upSpeedBoostAc;
    upSpeedBoost = clamp(upSpeedBoost + (pushing ? buildUp : -upSpeedBoostAc) * Time::delta(), 0, upSpeedBoostMax);
    liftPair(upSpeedBoost);
}

bool SnowRisingStar::IsByFloor(const Object& what) const {
    return myTargetSnowFloor && isWithin(what, myTargetSnowFloor, floorRange);
}

void SnowStairStar::onStart() {
    StationStar::onStart();
    myState = NONE;
    myMidStationTarget = getObject("MidWarmLight");
    myBotmStationTarget = getObject("BottomWarmLight");
    marks = CircleMarks::inScene();
    waitChargeTime = Random::play.between(0.5f, 2);
    if (object().z() > getObject("LastStairMark").z()) LastStairStar = true;
}

void SnowStairStar::onFrame() {
    if (myState == NONE) {
        Rest();
    } else if (myState == RISING) {
        Rise();
    } else {
        Follow();
    }
    marks.refresh(myCircleStatus, object().z());
}

void SnowStairStar::Rest() {
    object().get<SpriteRenderer>().color.a = alpha;
    fade(alpha, myStair->get<NewSnowStair>().myState != NewSnowStair::STATE::DARK || myCircleStatus, 3);
    Charge();
}

void SnowStairStar::Rise() {
    const float z = object().z();
    // Chosen again each frame: at 9700 the star makes for the middle station, and past 10000 for
    // the top one.
    const Object& station = z > 10000 ? myTopStationTarget : z > 9600 ? myMidStationTarget : myBotmStationTarget;
    direction_target = (station.position() - object().position()) * 0.5f;
    ArriveAtTop();
    // Both lower lights are tested, whichever station is the goal. Arrival here lights the station
    // but adds nothing to StationEnergy.
    for (const auto& light : {myMidStationTarget, myBotmStationTarget}) {
        if (!isWithin(object(), light, arrivalRange)) continue;
        light->get<IcePillarStationShine>().StationShine = true;
        object().destroy();
    }
    Move();
}

void SnowStairStarRelease::onFrame() {
    auto& star = object().get<SnowStairStar>();
    if (star.myStair->get<NewSnowStair>().myState != NewSnowStair::STATE::FULL) return;
    if (waitsForCalm && !SnowWind::SnowBlizzardFinished) return;
    star.ToFollow = true;
    // Without this, ToFollow would be set again every frame.
    setEnabled(false);
}

}  // namespace lirrow
