/*
 * Moves a pooled snow star, lifts the pair with it and colours it. Each frame the state step sets
 * the speeds xSp and upSp, then the pair is lifted from upSp, the centre is moved and the star
 * placed on its orbit, and the colours follow. Rising and falling feed each other: a falling star
 * that is saved rises, and in chapter VI a rising one that gets far ahead may fall again. Depth,
 * the y of the star, decides whether it can touch the pair at all.
 */
#include "chapters/late/snow/stars/SnowStarAI.h"

#include "chapters/late/snow/Idioms.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {

using namespace snow;
using Utility::Approach;
using Utility::Distance2D;
using enum SnowStarAI::STATE;

namespace {

void sendEnergy(const Object& from, Object& to) { EmitEnergyFlow::Emit(from, to, 135, 15, 1, 1); }

}  // namespace

void SnowStarAI::onCreate() {
    blueTrail = object().child("BlueTrail").get<ParticleSystem>();
    lightRdr = object().child("LightYellow").get<SpriteRenderer>();
    lightCoreRdr = object().child("LightYellowCore").get<SpriteRenderer>();
    shapeRdr = object().child("StarShape").get<SpriteRenderer>();
    coreRdr = object().child("StarCore").get<SpriteRenderer>();
}

// Runs at the start and at each reuse. It leaves myState, xSp and upSp alone, so it cannot undo
// SetupRisingStar or SetupFallingStar, and one of those must be called to give a reused star a
// fresh state.
void SnowStarAI::SetUp() {
    Dice& dice = Random::play;
    rotateCenterPos = {object().x(), dice.whole(-30, 10), object().z()};
    rotateSp = dice.between(0.9f, 1.2f);
    rotatePhi = dice.between(0, 8);
    upSpMax = dice.between(0.5f, 2);
    risingSpeed = static_cast<float>(dice.whole(6, 12));
    snowPillarTopZPos = getObject("SnowPillarTop").z();
    rotateRange *= dice.between(0.9f, 1.1f);
    rotateCenterPos.z += dice.between(-struggleHeightRange, struggleHeightRange);
    isFollowingA = dice.value() < 0.5f;
    risingFollowing = isSavedFromFalling = false;
}

void SnowStarAI::SetupRisingStar() {
    xSp = 0;
    upSp = 1;
    myState = RISING;
}

void SnowStarAI::SetupFallingStar() {
    xSp = Random::play.between(-2, 2);
    upSp = -Random::play.between(11, 14);
    myState = FALL;
}

// The wanted speed grows with the gap: with the centre at x 2, a target at 12 and a lerpRate of 1,
// xSp heads for 10, and it shrinks again as the centre closes in.
void SnowStarAI::TargetXPos(float targetXPos, float lerpRate, float ac) {
    Approach(xSp, (targetXPos - rotateCenterPos.x) * lerpRate, ac);
}

void SnowStarAI::onFrame() {
    StateStep();
    if (!isLive()) return;  // back in its pool
    LiftThePair();
    Circle();
    Paint();
}

void SnowStarAI::StateStep() {
    switch (myState) {
        // The star waits here until the chapter decides: in V it rises, from VI on it falls.
        case NONE:
            if (inStage(STAGE::V)) SetupRisingStar();
            if (CharacterManager::gameStage >= STAGE::VI) SetupFallingStar();
            return;
        case TO_LIFT: return LightUpToLift();
        case LIFT: return Lift();
        case RISING: return Rise();
        case FALL: return Fall();
    }
}

void SnowStarAI::LightUpToLift() {
    Approach(lightAlpha, LIGHT_ALPHA_MAX, 1);
    Approach(upSp, upSpMax, 5);
    if (lightAlpha < LIGHT_ALPHA_MAX) return;
    myState = LIFT;
    // LiftThePair holds the pair for this long however far away the stars are.
    liftMinimalTimer = LIFT_MINIMAL_TIME;
}

/// Weaves from one star to the other while it is below them.
void SnowStarAI::Lift() {
    upSp += (upSp < 10 ? 5 : 2) * Time::delta();
    const auto followed = [&]() -> Object& { return isFollowingA ? starA() : starB(); };
    if (hasRunOut(switchFollowTargetTimer)) {
        switchFollowTargetTimer = SWITCH_FOLLOW_TARGET_TIME;
        // The target changes only once the centre has come within 3 of it in x, which makes the
        // star swing across from one to the other.
        if (std::abs(rotateCenterPos.x - followed().x()) < LIFT_FOLLOW_OFFSET) isFollowingA = !isFollowingA;
    }
    object().z() < starA().z() ? TargetXPos(followed(), LIFT_FOLLOW_LERP, 10) : Approach(xSp, 0, 5);
}

// A star left too far behind is brought up in steps of 200. With star A at z 1000 and a depth of
// -20 the limit is 730, so a centre at 500 goes to 700 and then 900.
void SnowStarAI::Rise() {
    while (rotateCenterPos.z < starA().z() - 250 + rotateCenterPos.y) rotateCenterPos.z += 200;
    if (!risingFollowing && object().y() > deepestLifting) PickUp();
    object().z() < snowPillarTopZPos ? Approach(lightAlpha, LIGHT_ALPHA_MAX, 1) : Approach(lightAlpha, 0, 0.02f);
    RiseMotion();
    LeaveWhenFarAhead();
}

void SnowStarAI::PickUp() {
    Object& nearer = Distance2D(starA(), object()) <= Distance2D(starB(), object()) ? starA() : starB();
    if (Distance2D(nearer, object()) >= pickUpRange) return;
    risingFollowing = true;
    risingFollowingTargetTr = nearer;
    // A saved star lifts for a shorter time and sends no energy, since Fall already sent some when
    // it was saved.
    liftMinimalTimer = isSavedFromFalling ? LIFT_MINIMAL_TIME_FROM_FALL : LIFT_MINIMAL_TIME;
    if (!isSavedFromFalling) sendEnergy(object(), nearer);
}

void SnowStarAI::RiseMotion() {
    if (risingFollowing && !hasRunOut(risingFollowTimer)) {
        const Vec3 gap = risingFollowingTargetTr->position() - object().position();
        // The star catches up faster than it drops back: a target 4 above asks for a speed of 20,
        // one 4 below for -4.
        Approach(upSp, gap.z > 0 ? gap.z * 5 : gap.z, 20);
        Approach(xSp, gap.x * 5, 20);
        return;
    }
    // The rate is a share of the speed itself, so the sideways drift dies away gradually.
    Approach(xSp, 0, 0.3f * std::abs(xSp));
    if (risingFollowing) {
        upSp += 10 * Time::delta();
    } else if (!inStage(STAGE::V) || object().z() >= starA().z()) {
        upSp += 2 * Time::delta();
    } else if (upSp < risingSpeed) {
        Approach(upSp, risingSpeed, 20);
    } else {
        upSp += 0.5f * Time::delta();
    }
}

/// In chapter VI most come back down, beside star A.
void SnowStarAI::LeaveWhenFarAhead() {
    // Depth is negative for far stars, so they must get further ahead before they leave: 400 at a
    // depth of -100, where a star at depth 0 needs 300.
    const float depth = object().y(), lead = object().z() - starA().z() + depth;
    if (lead <= 300) return;
    if (inStage(STAGE::V)) return DisableSelf();
    if (!inStage(STAGE::VI)) return;

    const bool deep = depth < deepestSaved;
    // Stars that were saved once do not fall a second time, and about half of the deep ones are
    // dropped here as well.
    if (isSavedFromFalling || (deep && Random::play.value() < 0.5f)) return DisableSelf();
    const int spread = deep ? 100 : 30;
    rotateCenterPos.x = starA().x() + static_cast<float>(Random::play.whole(-spread, spread));
    rotateCenterPos.y = deep ? static_cast<float>(Random::play.whole(-150, -80)) : depth;
    SetupFallingStar();
    if (lead > 1000) DisableSelf();
}

void SnowStarAI::Fall() {
    Approach(lightAlpha, 0, 1);
    Utility::LerpApproach(fallingColor, CharacterManager::meteorCyanColor, 1);
    Approach(bodyAlpah, 0.3f, 1);
    Approach(fallingSpMod, 1, 0.5f);
    for (const Object* star : {&starA(), &starB()}) {
        // The flag is tested inside the loop, so when both stars are in range only the first saves
        // it and energy is sent once.
        if (isSavedFromFalling || object().y() <= deepestSaved || Distance2D(*star, object()) >= saveRange) continue;
        isSavedFromFalling = true;
        sendEnergy(*star, object());
        myState = RISING;
    }
    if (object().z() < starA().z() - 300 + object().y()) DisableSelf();
}

// The push needs either the minimal time or a lifting state with both stars in reach, which is why
// the farther one is measured. Its speed follows upSp up to 10 and dies away when the hold is
// lost.
void SnowStarAI::LiftThePair() {
    fallTo(liftMinimalTimer, 0);
    const bool able = myState == LIFT || (myState == RISING && object().y() > deepestLifting);
    const float farther = std::max(Distance2D(starA(), object()), Distance2D(starB(), object()));
    if (liftMinimalTimer > 0 || (able && farther < CharacterManager::upDist)) {
        Approach(playerLiftSp, std::min(upSp, PLAYER_LIFT_SP_MAX), PLAYER_LIFT_SP_AC);
        // A star that has just been saved still has a negative upSp, and without this limit it
        // would drag the pair down.
        Utility::LimitValue(playerLiftSp, 0, PLAYER_LIFT_SP_MAX);
    } else {
        Approach(playerLiftSp, 0, PLAYER_LIFT_SP_DE);
    }
    liftPair(playerLiftSp);
}

// The phase stands still in a fall, so the star drops without circling. While rising it turns with
// its speed: an upSp of 10 and a risingRsp of 0.05 give half a radian per second.
void SnowStarAI::Circle() {
    if (myState == RISING) {
        Approach(risingRsp, risingFollowing && risingFollowTimer > 0 ? 0.05f : 0.02f, 0.5f);
        rotatePhi += upSp * risingRsp * Time::delta();
    } else if (myState != FALL) {
        rotatePhi += (rotateSp + 0.05f * upSp) * Time::delta();
    }
    rotateCenterPos += Vec3{xSp, 0, upSp} * fallingSpMod * Time::delta();
    const float phi = rotatePhi;
    // The slower and faster sines keep one loop from looking like the next.
    const Vec3 orbit{std::sin(phi) + 0.3f * std::sin(0.2f * phi), std::cos(phi), 0.2f * std::sin(1.3f * phi)};
    object().setPosition(rotateCenterPos + orbit * (rotateRange + 0.1f * upSp));
}

void SnowStarAI::Paint() {
    const Color pair = CharacterManager::colorSetDefault[0];
    lightRdr->color.a = lightCoreRdr->color.a = lightAlpha;
    // The trail shows the colour worked out in the previous frame; the one set below appears in
    // the next.
    blueTrail->startColor = blueTrailColor;
    if (myState == FALL) {
        shapeRdr->color = coreRdr->color = fallingColor.withAlpha(bodyAlpah);
        blueTrailColor = CharacterManager::meteorCyanColor;
        return;
    }
    Utility::LerpApproach(blueTrailColor, pair, 1);
    const bool inQuietSnow = inStage(STAGE::V) && SnowWind::SnowBlizzardFinished;
    if (!inQuietSnow && !inStage(STAGE::VI)) return;
    Utility::LerpApproach(shapeRdr->color, inQuietSnow ? pair * 0.5f : pair, 1);
    Utility::LerpApproach(coreRdr->color, pair, 1);
}

}  // namespace lirrow
