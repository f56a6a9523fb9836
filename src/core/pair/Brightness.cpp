/*
 * Works out how bright both stars and their reflections look, and how densely they shed particles.
 * Separate steps ease one factor each for steering, heartbeat, faintness, hits and revival, and
 * the products of these factors become sprite alphas and emission rates. Setup must run first,
 * because it records the unscaled rates and ring alpha that each frame multiplies afresh.
 * Reflections reuse their star's result at a reduced share.
 */
#include "core/Utility.h"
#include "core/flow/SlowModManager.h"
#include "core/pair/CharacterManager.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace lirrow {
namespace {

constexpr float mirrorBrightnessMod = 0.4f, OUTSHAPE_LIT_BRIGHTNESS_MOD = 0.4f;
constexpr float controlBrightnessModLerpRate = 7.5f, PHANTOM_CONTROL_BRIGHTNESS = 0.1f;
constexpr float heartBeatRate = 5;
constexpr float faintBrightnessModMin = 0.1f, hitBrightnessModMin = 0.1f, hitBrightnessLerp = 5;
constexpr float REVIVE_HIT_BRIGHTNESS_ADD_SET = 1.5f, REVIVE_HIT_BRIGHTNESS_LOSE_RECOVER_AC = 3;

bool ReleasedAKey1P() {
    using enum Key;
    constexpr Key keys[] = {Left, Right, Pad0, Pad1, Pad2, Pad3, Pad4, Pad5, Pad6, Pad7, Pad9, Pad10, Pad11, Mouse0};
    return std::ranges::any_of(keys, Input::wentUp);
}

void easeGlow(float& glow, float target) { Utility::LerpApproach(glow, target, controlBrightnessModLerpRate); }

}  // namespace

void CharacterManager::BrightnessSetUp() {
    // Needs `charTr` and the ring renderers, both filled in `onCreate`. The mirror setup comes
    // after this loop because it reads star A's trail.
    for (const int i : {a, b, a2, b2}) AssignBrightnessHolders(i, *charTr[i]);
    MirrorColorSetUp();
    // Kept as the base value, since `BrightnessRender` overwrites the rings' alpha in every frame.
    // Star A must have at least one ring, or `at(0)` throws.
    ringsBrightnessMod = parts[a].ringMeshRdrs.at(0)->material.tintColor.a;
}

void CharacterManager::AssignBrightnessHolders(int i, Object& star) {
    StarParts& part = parts[i];
    part.sparkPar = star.child("Spark").get<ParticleSystem>();
    part.shortTrailPar = star.child("ShortTrail").get<ParticleSystem>();
    part.hitSparkPar = star.child("HitSpark").get<ParticleSystem>();
    part.trailPar = star.get<ParticleSystem>();
    // The authored rates are the base for `ParticleEmissionRateChange`; scaling the live rate
    // instead would compound from frame to frame.
    part.shortTrailParEmissionRate = part.shortTrailPar->rate;
    part.trailParEmissionRate = part.trailPar->rate;
    part.coreWhiteSprtRdr = star.child("StarCoreWhite").get<SpriteRenderer>();
    part.skeletonRdr = star.child("StarSkeleton").get<SpriteRenderer>();
    part.starShapeRdr = star.child("StarShape").get<SpriteRenderer>();
    part.starShapeLitRdr = star.child("StarshapeLit").get<SpriteRenderer>();
    part.cloudTexture = star.child("CloudTexture").get<SpriteRenderer>();
    part.trailRdr = star.get<TrailRenderer>();
}

void CharacterManager::MirrorColorSetUp() {
    Color ringTint = aTr->child("ring/pTorus1").get<MeshRenderer>().material.tintColor;
    ringTint.a *= mirrorBrightnessMod;
    for (const int i : {a2, b2}) {
        // Both reflections take star A's trail alpha, so 0.5 there gives 0.2 here. Once is enough,
        // as the per-frame steps here leave the reflections' trails and rings alone.
        Utility::SetAlpha(parts[i].trailPar, mirrorBrightnessMod * parts[a].trailPar->material.tintColor.a);
        for (const auto ring : parts[i].ringMeshRdrs) ring->material.tintColor = ringTint;
    }
}

/// The order matters: each factor shows one frame after it has changed.
void CharacterManager::BrightnessManager() {
    BrightnessModManager();
    BrightnessControlResponse();
    BrightnessControlResponse2P();
    HeartBeat();
    // A full timer gives 1 and an empty one 0.1; half way the factor is 0.55.
    faintBrightnessMod = lerp(faintBrightnessModMin, 1, faintTime.t / faintTime.duration);
    HitBrightness();
    BrightnessRender();
    ParticleEmissionRateChange();
    CoreBrightnessManager();
    ReviveHitBrightness();
}

void CharacterManager::BrightnessModManager() {
    const float s = SlowModManager::acMod;
    // The phantom glow is added outside the product, so it still shows when another factor is 0.
    // `aCoreBrightness` already contains the death, revival and burning factors, so each counts
    // twice: a steady death factor of 0.5 weighs in as 0.25.
    aBrightness = phantomControlBrightnessAddition +
                  deathBrightnessMod * reviveHitBrightnessMod * endBurningBrightnessMod * aCoreBrightness * s *
                      brightnessHeartBeatMod * controlBrightnessMod * faintBrightnessMod * hitBrightnessMod[a];
    bBrightness = s * hitBrightnessMod[b] * faintBrightnessMod * bEnergyBrightnessMod * controlBrightnessMod2P *
                  brightnessHeartBeatMod;
    aParticleMod = s * faintBrightnessMod * hitBrightnessMod[a];
    bParticleMod = s * faintBrightnessMod * hitBrightnessMod[b];
}

void CharacterManager::BrightnessControlResponse() {
    if (ReleasedAKey1P()) controlReleasedTimer.refill();
    // A fresh release counts as not steering even while another direction is held, so quick
    // tapping makes the glow flicker.
    if (controlReleasedTimer.t > 0 || !(InputLeft() || InputRight())) {
        easeGlow(controlBrightnessMod, controlBrigntnessModMin);
        easeGlow(phantomControlBrightnessAddition, 0);
        if (controlReleasedTimer.t > 0) controlReleasedTimer.t -= Time::delta();
        return;
    }
    easeGlow(controlBrightnessMod, 1);
    if (gameStage == STAGE::END) glimmerAsPhantom();
}

/// Burnt-out star A still answers a player who keeps asking.
void CharacterManager::glimmerAsPhantom() {
    // Counts only in frames with steering, because the caller returns early otherwise; letting go
    // pauses the delay and does not reset it.
    if (endPhantomDelay > 0) {
        endPhantomDelay -= Time::delta();
        return;
    }
    const bool gone = endState == EndState::STRAIGHTUP || endState == EndState::END;
    easeGlow(phantomControlBrightnessAddition, gone ? 0 : PHANTOM_CONTROL_BRIGHTNESS);
}

void CharacterManager::BrightnessControlResponse2P() {
    if (!twoPlayerMod) {
        // With the computer steering star B there is no input to answer, so the factor stays
        // neutral.
        controlBrightnessMod2P = 1;
        return;
    }
    if (Input::wentUp(Key::A) || Input::wentUp(Key::D)) controlReleasedTimer2P.refill();
    const bool steering = controlReleasedTimer2P.t <= 0 && (InputLeft2P() || InputRight2P());
    // Star B swings between half and double its glow, whereas star A's factor peaks at 1.
    easeGlow(controlBrightnessMod2P, steering ? 2 : 0.5f);
    // A running timer forces `steering` to false, so this line is sure to run it down even while a
    // key is held.
    if (!steering) controlReleasedTimer2P.t -= Time::delta();
}

void CharacterManager::HeartBeat() {
    // Swings between 0.4 and 1. At 5 radians a second, one beat lasts about 1.26 seconds.
    brightnessHeartBeatMod = 0.7f + 0.3f * std::sin(heartBeatPhase);
    heartBeatPhase += heartBeatRate * Time::delta();
}

void CharacterManager::HitBrightness() {
    for (const int i : {a, b}) {
        Utility::LerpApproach(hitBrightnessMod[i], isHit[i] ? hitBrightnessModMin : 1, hitBrightnessLerp);
    }
}

void CharacterManager::BrightnessRender() {
    for (int i = 0; i < shownCount(); ++i) {
        // Only the stars themselves satisfy `i == starOf(i)`. For part 2, `starOf` gives 0, so
        // star A's brightness of 0.5 is drawn at 0.2.
        const float share = i == starOf(i) ? 1 : mirrorBrightnessMod;
        const float brightness = share * (starOf(i) == a ? aBrightness : bBrightness);
        Utility::SetAlpha(parts[i].starShapeRdr, brightness);
        Utility::SetAlpha(parts[i].skeletonRdr, brightness);
        Utility::SetAlpha(parts[i].shortTrailPar, brightness);
        Utility::SetAlpha(parts[i].coreWhiteSprtRdr, share * (starOf(i) == a ? aCoreBrightness : bCoreBrightness));
    }
    // These two layers ignore steering, hits and heartbeat and fade only with the death, for
    // reflections too, whether or not they are shown.
    for (const StarParts& part : parts) {
        Utility::SetAlpha(part.starShapeLitRdr, deathBrightnessMod * OUTSHAPE_LIT_BRIGHTNESS_MOD);
        Utility::SetAlpha(part.cloudTexture, deathBrightnessMod * OUTSHAPE_LIT_BRIGHTNESS_MOD);
    }
    for (const auto ring : parts[a].ringMeshRdrs) Utility::SetAlpha(ring, ringsBrightnessMod * aCoreBrightness);
}

void CharacterManager::ParticleEmissionRateChange() {
    for (int i = 0; i < shownCount(); ++i) {
        const float particleMod = starOf(i) == a ? aParticleMod : bParticleMod;
        // Multiplies the recorded rate, so emission returns exactly to its authored value when the
        // factor is back at 1.
        parts[i].trailPar->rate = parts[i].trailParEmissionRate * particleMod;
        parts[i].shortTrailPar->rate = parts[i].shortTrailParEmissionRate * particleMod;
    }
}

void CharacterManager::CoreBrightnessManager() {
    // Adding the phantom term last lets a burnt-out core glow: with the burning factor at 0 and
    // the phantom at 0.1, the core shows 0.2.
    aCoreBrightness =
        endBurningBrightnessMod * reviveHitBrightnessMod * deathBrightnessMod + 2 * phantomControlBrightnessAddition;
}

void CharacterManager::ReviveHitBrightness() {
    // Recovery comes before the new flash, so the full 1.5 lasts until the next frame's brightness
    // steps have read it.
    Approach(reviveHitBrightnessMod, 1, REVIVE_HIT_BRIGHTNESS_LOSE_RECOVER_AC);
    if (std::exchange(reviveATrHit, false)) reviveHitBrightnessMod = REVIVE_HIT_BRIGHTNESS_ADD_SET;
}

}  // namespace lirrow
