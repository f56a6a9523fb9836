/*
 * Sends flows of light from star A over to star B. The manager makes them ahead of time, in stage
 * VI, and they wait until star A's stage is DEATH. A flow then circles star A while it widens,
 * crosses to star B, and spirals in until its radius is gone and it destroys itself. In each frame
 * the direction and the centre are worked out first, then the current state changes the angles,
 * radius or centre ratio, and `shine` and `Follow` come last.
 */
#include "chapters/late/meteors/EndingEnergyFlow.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "engine/render/LineRenderer.h"

namespace lirrow {
namespace {

bool isBurntOut() { return CharacterManager::Lv6Stage == CharacterManager::LV6STAGE::DEATH; }

}  // namespace

void EndEnergyFlowManager::onFrame() {
    // The stage is tested first, so `done` is not raised too early, and the flows are generated
    // once.
    if (CharacterManager::gameStage == CharacterManager::STAGE::VI && !std::exchange(done, true)) start(Generate());
}

Routine EndEnergyFlowManager::Generate() {
    for (int made = 0; made < FLOW_COUNT_MAX; ++made) {
        endFlowPrefab.copy(Utility::GetATr()->position(), {}, object());
        // One copy a frame spreads the cost of making them.
        co_await nextFrame();
    }
}

void EndingEnergyFlow::onCreate() {
    Dice& dice = Random::looks;
    object().setLocalScale(object().localScale() * dice.between(0.8f, 1.2f));
    offSetRadiusOrigin = offSetRadius = dice.between(0, 5);
    // Drawing from the starting radius upward keeps the limit from being smaller than the radius
    // itself.
    offSetRadiusMax = dice.between(offSetRadius, 25);
    rSpeed = dice.between(-1, 1);
    rSpeed2 = dice.between(-1, 1);
    a = dice.between(0, 2 * pi);
    b = dice.between(0, 2 * pi);
    toBdelay = dice.between(3, 10);
    shrinkSpeedMax = static_cast<float>(dice.whole(5, 12));

    headRdr = object().getInChildren<SpriteRenderer>();
    myPar = object().get<ParticleSystem>();
    myPar->material.tintColor = object().get<TrailRenderer>().material.tintColor = CharacterManager::colorSetDefault[0];
}

void EndingEnergyFlow::onAfterFrame() {
    if (isActivated) {
        ActivatedUpdate();
    } else if (isBurntOut()) {
        // The flow wakes in this frame and makes its first move in the next.
        wake();
    }
}

void EndingEnergyFlow::wake() {
    isActivated = true;
    object().setPosition(Utility::GetATr()->position());
    object().get<TrailRenderer>().clear();  // or it would reach back to where the flow waited
    myPar->emitting = true;
    headRdr->setEnabled(true);
}

void EndingEnergyFlow::ActivatedUpdate() {
    // A unit vector: `a` is the angle from the z axis and `b` the turn round it, so `a` = 0 points
    // along z whatever `b` is.
    offSetDir = {std::sin(a) * std::cos(b), std::sin(a) * std::sin(b), std::cos(a)};
    // A ratio of 1 is at star A and 0 at star B. The state's step comes later, so its change of
    // ratio or angles shows in the next frame.
    followCenterPos = lerp(Utility::GetBTr()->position(), Utility::GetATr()->position(), centerPosAtoBratio);
    switch (myState) {
        case STATE::A: circle(); break;
        case STATE::B: cross(); break;
        case STATE::ABSORB: sink(); break;
    }
    shine();
    Follow();
}

void EndingEnergyFlow::circle() {
    if (!isBurntOut()) return;
    Rotate();
    // At 10 per second even the widest limit, 25, is reached in 2.5 seconds. The shortest
    // `toBdelay` is 3, so a flow has its full width before it crosses.
    if (offSetRadius < offSetRadiusMax) offSetRadius += 10 * Time::delta();
    toBdelay -= Time::delta();
    if (toBdelay <= 0) myState = STATE::B;
}

/// Slowest near either star.
void EndingEnergyFlow::cross() {
    Rotate();
    if (centerPosAtoBratio > 0) {
        // The speed is 0.1 at the ends and 0.6 halfway, so it never stalls; going from 1 to 0
        // takes about 3.6 seconds.
        centerPosAtoBratio -= (0.6f - std::abs(centerPosAtoBratio - 0.5f)) * Time::delta();
    } else {
        centerPosAtoBratio = 0;
        myState = STATE::ABSORB;
    }
}

void EndingEnergyFlow::sink() {
    Rotate();
    Utility::Approach(rSpeedMod, rSpeedMod_MAX, 1);
    if (offSetRadius > 0) {
        Utility::Approach(shrinkSp, shrinkSpeedMax, 1);
        offSetRadius -= shrinkSp * Time::delta();
    } else {
        offSetRadius = 0;
        // `sink` still runs in the frames after the radius is gone, and `isDead` keeps `Death`
        // from being started again.
        if (!std::exchange(isDead, true)) start(Death());
    }
}

/// Faster the nearer it is to its centre.
void EndingEnergyFlow::Rotate() {
    // A flow that was made with no room to widen stays at its centre.
    const float nearness = offSetRadiusMax > 0 ? 1.2f - offSetRadius / offSetRadiusMax : 1.2f;
    // `nearness` goes from 0.2 at the full radius to 1.2 at the centre, so a wide flow still
    // turns.
    const float step = rSpeedMod * Time::delta() * nearness;
    b += rSpeed * step;
    a += rSpeed2 * step;
}

/// It flickers, and is brighter while the player steers.
void EndingEnergyFlow::shine() {
    if (!isDead) {
        // The starting radius serves as a phase, so that the flows do not flicker in step.
        const float flicker = std::sin(10 * Time::now() + offSetRadiusOrigin);
        alpha = 0.8f + 0.5f * (CharacterManager::controlBrightnessMod + flicker);
    } else if (alpha > 0) {
        alpha -= 3 * Time::delta();
    }
    Utility::SetAlpha(headRdr, alpha);
    Utility::SetAlpha(myPar, alpha);
}

Routine EndingEnergyFlow::Death() {
    myPar->emitting = false;
    auto& trail = object().get<TrailRenderer>();
    // `shine` goes on running meanwhile and takes `alpha` down. The object has to last until both
    // the trail and the head are gone.
    while (trail.time > 0 || alpha > 0) {
        if (trail.time > 0) trail.time -= Time::delta();
        co_await nextFrame();
    }
    object().destroy();
}

}  // namespace lirrow
