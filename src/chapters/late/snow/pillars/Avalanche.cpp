/*
 * Runs the avalanches that strip the ice from the snow pillars, and the change of light that
 * follows. SnowPillarManager sets `started` on a pillar's AvalancheManager, whose routine then
 * sets `start` on the sliding body and the loose ice and later switches the beams. SnowTopLightUp
 * and BottomCrystal watch the same `started` flag, so it has to stay true once set. The body's
 * speed drives its movement, its particle rate and its melting alike.
 */
#include "chapters/late/snow/pillars/Avalanche.h"

#include "chapters/late/snow/Idioms.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {

using namespace snow;
using Utility::Approach;

void AvalancheBody::onStart() {
    myPar = object().get<ParticleSystem>();
    myChildPar = object().child("Smoke").get<ParticleSystem>();
    SetEmission(false);
}

void AvalancheBody::SetEmission(bool on) { myPar->emitting = myChildPar->emitting = on; }

void AvalancheBody::Slide(float emissionRate) {
    object().moveLocal(-zAxis * sp * Time::delta());
    myPar->rate = myChildPar->rate = emissionRate;
    // Speed grows by 10 a second, so the top speed of 50 takes about five seconds, and the last
    // step may go slightly over it.
    riseTo(sp, topSpeed, acceleration);
}

void AvalancheBody::Finish() {
    start = false;
    SetEmission(false);
    finished = true;
}

// Finishing only stops the emission. The object lives on until both particle systems are empty, so
// that snow already in the air is not cut off.
void AvalancheBody::DestroyWhenSettled() {
    if (finished && myPar->particleCount() + myChildPar->particleCount() == 0) object().destroy();
}

void AvalancheBreakDown::onStart() {
    AvalancheBody::onStart();
    SpriteMaskRefresh();
}

void AvalancheBreakDown::onFrame() {
    if (start) {
        if (!std::exchange(emissionEnabled, true)) SetEmission(true);
        // The added 100 gives a rate of 10 even at standstill; at a speed of 50 it is 15.
        Slide(particleSpRatio * (sp + 100));
        Melt();
    }
    DestroyWhenSettled();
    SpriteMaskRefresh();
}

void AvalancheBreakDown::Melt() {
    // Dividing by the sprite's height ties the melting to the slide: at speed 50, a sprite 200
    // high melts at a rate of 0.25.
    const float rate = sp / iceSpriteHeight.at(currentMeltingSpriteID);
    Approach(alphaPivot, 0, rate);
    if (alphaPivot < 0.05f) Approach(alphaWidth, ALPHA_WIDTH_MIN, 20 * rate);
    // Exact comparison works only because Approach ends on its target; a riseTo or fallTo could
    // step past it and the sprite would never be left.
    if (alphaPivot != 0 || alphaWidth != ALPHA_WIDTH_MIN) return;

    // With the mask fully drawn back, what remains of the sprite fades out over up to a second
    // before the next one begins.
    if (Color& tint = CurrentIce().tintColor; tint.a > 0) {
        tint = white.withAlpha(tint.a - Time::delta());
    } else {
        LeaveSprite();
    }
}

void AvalancheBreakDown::LeaveSprite() {
    // The finished mask must be written while the index still names the outgoing sprite, because
    // CurrentIce follows the index.
    SpriteMaskRefresh();
    // On the last sprite the index stays put, as later refreshes still use it until the object is
    // destroyed.
    if (currentMeltingSpriteID + 1 == iceSpriteTr.size()) return Finish();
    ++currentMeltingSpriteID;
    alphaPivot = 1;
    alphaWidth = wholeWidth;
}

void AvalancheBreakDown::SpriteMaskRefresh() {
    CurrentIce().alphaPivot = clamp01(alphaPivot);
    CurrentIce().alphaWidth = clamp(alphaWidth, ALPHA_WIDTH_MIN, 1);
}

Material& AvalancheBreakDown::CurrentIce() const {
    return iceSpriteTr.at(currentMeltingSpriteID)->get<SpriteRenderer>().material;
}

void AvalancheTest::onFrame() {
    if (start) {
        Slide(sp * particleSpRatio + 25);
        Melt();
    }
    DestroyWhenSettled();
    Material& pillarMat = object().parent().get<SpriteRenderer>().material;
    pillarMat.alphaPivot = alphaPivot;
    pillarMat.alphaWidth = alphaWidth;
}

void AvalancheTest::Melt() {
    Approach(alphaPivot, 0, sp / dist);
    // The soft edge closes ten times as fast as the pivot falls, so its width of 0.1 is gone well
    // before the pivot covers its last 0.1.
    if (alphaPivot < 0.1f) Approach(alphaWidth, 0, 10 * sp / dist);
    if (alphaPivot <= 0 && alphaWidth <= 0) Finish();
}

void AvalancheIceFall::onStart() {
    g = Random::looks.between(5, 10);
    delay = Random::looks.between(1, 3) + delayExtra;
}

void AvalancheIceFall::onFrame() {
    // The test of `start` comes first, so the delay is not consulted until the avalanche has
    // begun.
    if (!start || !hasRunOut(delay)) return;
    const float dt = Time::delta();
    sp += g * dt;
    Approach(rSp, rSpSet, 3);
    object().setRotation(Rotation::about(yAxis, rSp * dt) * object().rotation());
    object().move(-zAxis * sp * dt);
    // From 1, this makes the piece fully transparent after ten seconds of falling.
    alpha -= 0.1f * dt;
    object().get<SpriteRenderer>().color.a = alpha;
}

void AvalancheManager::onStart() {
    myAvalancheScript = object().getInChildren<AvalancheBreakDown>();
    iceFallScripts = object().getAllInChildren<AvalancheIceFall>();
    if (haloRdr) haloRdr->color.a = haloAlpha;
}

void AvalancheManager::onFrame() {
    // `started` stays true, so `done` is what keeps the routine from being launched again each
    // frame.
    if (started && !std::exchange(done, true)) start(AvalancheSequence());
}

// The waits add up. With the defaults of 0, 0 and 3, the body and the lower beam go almost
// together and the upper beam follows three seconds later.
Routine AvalancheManager::AvalancheSequence() {
    co_await seconds(avalancheDelay);
    myAvalancheScript->start = true;
    for (const auto& piece : iceFallScripts) piece->start = true;

    co_await seconds(downPillarDelay);
    if (downPillarScript) downPillarScript->myState = EndPillarLineBeamState::STATE::DARK;
    co_await seconds(upPillarDelay);
    if (upPillarScript) upPillarScript->myState = EndPillarLineBeamState::STATE::DARK;

    constexpr float fullHalo = 0.5f;
    while (haloRdr && haloAlpha < fullHalo) {
        Approach(haloAlpha, fullHalo, 0.2f);
        haloRdr->color.a = haloAlpha;
        co_await nextFrame();
    }
}

void SnowPillarManager::onStart() {
    // The trigger lies 200 below the avalanche: one at height 1000 starts once star A is above
    // 800.
    bottomZ = bottomAvaTr->z() - lead;
    midZ = midAvaTr->z() - lead;
}

void SnowPillarManager::onFrame() {
    // The order must match avaMangers: bottom, middle, top. Each entry fires once and does not
    // wait for the others.
    const std::array due{starA().z() > bottomZ, starA().z() > midZ, SnowCircles::Circle3Unlocked};
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (due[i] && !std::exchange(started[i], true)) avaMangers[i]->started = true;
    }
}

void SnowTopLightUp::onStart() {
    managerScript = object().getInParents<AvalancheManager>();
    SetAlpha();
}

void SnowTopLightUp::onFrame() {
    if (managerScript->started && !std::exchange(started, true)) start(LightUp());
}

Routine SnowTopLightUp::LightUp() {
    co_await seconds(managerScript->downPillarDelay);
    // The back light is the slower of the two, so the loop may end on it alone: the main light is
    // full when the back light is at 0.8.
    while (backLightAlpha < 1) {
        Approach(mainLitAlpha, 1, 0.25f);
        Approach(backLightAlpha, 1, 0.2f);
        SetAlpha();
        co_await nextFrame();
    }
}

void SnowTopLightUp::SetAlpha() {
    crystalRdr->color.a = mainLitRdr->color.a = mainLitAlpha;
    mainDarkRdr->color.a = 1 - mainLitAlpha;
    backLightRdr->color.a = backLightAlpha;
    frontLightRdr->color.a = 0.8f * backLightAlpha;
}

void BottomCrystal::onFrame() {
    if (managerScript->started) {
        // The fade takes over from wherever the pulse, which swings between 0 and 0.6, has left
        // the alpha, so there is no jump.
        Approach(alpha, 0, 1);
        if (alpha == 0) object().destroy();
    } else {
        t += Time::delta();
        alpha = 0.3f * std::sin(3 * t) + 0.3f;
    }
    object().get<SpriteRenderer>().color.a = alpha;
}

}  // namespace lirrow
