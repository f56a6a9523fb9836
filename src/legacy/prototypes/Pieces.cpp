/*
 * Set pieces of the prototype levels, most of which watch the stars' positions and react once one
 * is near or high enough. BobbingLight is the shared base of the collectable lights: it bobs until
 * the `tryCollect` of the derived class says yes, and then rises for good. Other pieces report
 * through the flags of EarlierFlags and `Global`, or change the time scale.
 */
#include "legacy/prototypes/Pieces.h"

#include "core/Utility.h"
#include "core/shared_state/EarlierFlags.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/audio/AudioSource.h"

namespace lirrow {

ActiveFallenStar::ActiveFallenStar() {
    fallingSpeedSet = 16;
    fallOutRange = 60;
}

void ActiveFallenStar::onFrame() {
    ChargedStar::onFrame();
    // A cloud that has rained itself out is destroyed in the end.
    if (activedarkcloud && activedarkcloud->get<ParticleSystem>().emitting) return;
    // This point is reached when there is no cloud or it has stopped emitting. It then runs every
    // frame after the base class, so it overrides the state which that has left.
    if (object().tag() != "FallenStar") object().setTag("FallenStar");
    myState = STATE::FOLLOWING_2;
}

void ActiveFallenStar::Act() {
    RunState();
    UpBoost();
}

void ActiveFallenStar::MeetPair() {
    if (!IsPairNear()) return;
    ToRecharging();
    EarlierFlags::hittingInitial = true;
}

void ActiveFallenStar::EndHit() { EarlierFlags::hittingForcedEnd = true; }

void MeteorScript::onFrame() {
    constexpr float wakingHeight = 60, fallOutDepth = 30, topSpeed = 0.3f, acceleration = 0.25f;
    // `startfall` is never cleared, so a recycled meteor falls at once, however far above star A
    // it is put.
    if (object().z() - myplayer1->z() < wakingHeight) startfall = true;
    if (!startfall) return;
    // The speed is a step per frame that grows by 0.25 a second, so it reaches its top after about
    // 1.2 seconds.
    fallingspeed = fallingspeed < topSpeed ? fallingspeed + acceleration * Time::delta() : topSpeed;
    object().move({direction, 0, -fallingspeed});
    if (myplayer1->z() - object().z() > fallOutDepth || object().z() < 0) recycle();
}

/// Low down the meteors are small and far; higher up they grow, and then come into the stars' own plane.
void MeteorScript::recycle() {
    constexpr float growsAbove = 250, nearsAbove = 400;
    const float height = myplayer1->z();
    const float x = (myplayer1->x() + myplayer2->x()) / 2 + Random::play.between(-40, 40);
    // With star A at 300, a meteor returns between 350 and 400 at full scale and keeps its own
    // depth.
    object().setPosition(
        {x, height > nearsAbove ? myplayer1->y() : object().y(), height + 50 + Random::play.whole(0, 50)});
    fallingspeed = 0;
    direction = Random::play.between(-0.4f, 0.4f);
    if (height != growsAbove && height != nearsAbove) object().setLocalScale(height < growsAbove ? 0.2f : 1);
}

void BobbingLight::onStart() {
    object().get<ParticleSystem>().emitting = false;
    object().get<AudioSource>().setEnabled(false);
    originPos = object().position();
    // A pace up to a fifth faster, different for each light, keeps them from bobbing in step.
    w *= Random::play.between(1, 1.2f);
}

void BobbingLight::onFrame() {
    if (!rising) {
        object().setZ(originPos.z + A * std::sin(w * Time::now()));
        rising = tryCollect();
    }
    // A light collected in this frame starts to rise at once, and `tryCollect` is not asked again,
    // so it counts only once.
    if (rising) rise();
}

void BobbingLight::rise() {
    object().get<ParticleSystem>().emitting = true;
    object().get<AudioSource>().setEnabled(true);
    if (Risespeed < riseSpeedMax) Risespeed += upAc * Time::delta();
    object().move(zAxis * Risespeed);
}

void Collectable::onStart() {
    myPlayer = findAllTagged("Player");
    BobbingLight::onStart();
}

bool Collectable::tryCollect() {
    if (!bothWithin(collectDistance)) return false;
    ++Global::collectcount;
    return true;
}

void Collectable::rise() {
    // The range is two units wider than for collecting, so the light slips sideways from its first
    // rising frame until the stars are no longer both near.
    if (bothWithin(collectDistance + 2)) object().move(xAxis);
    for (const char* part : {"Spark", "Sphere_spark"}) object().child(part).get<ParticleSystem>().emitting = true;
    BobbingLight::rise();
}

void EraseCloud::onFrame() {
    const Vec3 here = object().position();
    if (distance(myPlayer2->position(), here) < 20 || distance(myPlayer1->position(), here) < 30) {
        object().get<ParticleSystem>().emitting = false;
    }
}

void Coloumn::onFrame() {
    constexpr float followsAbove = 440;
    // Star B's height starts the following, but star A's height is the one followed.
    if (char2->z() > followsAbove) object().setPosition({(char1->x() + char2->x()) / 2, object().y(), char1->z()});
}

void CloseSlowTime::onFrame() {
    constexpr float closeness = 5, slowest = 0.6f;
    const float gap = std::abs(Utility::GetATr()->x() - Utility::GetBTr()->x()), step = Time::delta() / 3;
    Log::debug(format("{}", gap));
    // Going from 1 down to 0.6 takes 1.2 seconds of delta time, and the way back takes as long.
    if (gap < closeness && Time::scale() > slowest) Time::setScale(Time::scale() - step);
    if (gap >= closeness && Time::scale() < 1) Time::setScale(Time::scale() + step);
}

void BackgroundTurnDark::onFrame() {
    if (EarlierFlags::myEndState != EarlierFlags::EndState::NONE) object().destroy();
}

}  // namespace lirrow
