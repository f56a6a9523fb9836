/*
 * Shows the pair's state through trails, colours, energy pulses and motion blur. ExpressionManager
 * runs the steps in turn, and their goals depend on gameStage and Lv6Stage. Colours pass from
 * colorSetDefault to colorSet, where colorChangingTimer can hold another colour, then to
 * colorCurrent and on to the renderers. SetColorAndTrailImediately skips the gradual change.
 */
#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/City.h"
#include "core/shared_state/SnowWind.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace lirrow {
namespace {

using STAGE = CharacterManager::STAGE;
using LV6STAGE = CharacterManager::LV6STAGE;

constexpr float trailDelta = 0.05f, trailToParMod = 0.6f;
constexpr float colorLerpRate = 2, meteorColorLerpRate = 0.02f;
constexpr Color amber{1, 0.8, 0.5}, paleGold{1, 1, 0.78431374};

bool isDiving() { return CharacterManager::gameStage == STAGE::III && CityDive::divingIn; }

/// As the journey goes on, it is more and more star B that gives.
float bEmitChance() {
    switch (CharacterManager::gameStage) {
        case STAGE::III: return 0.2f;
        case STAGE::IV:
        case STAGE::V: return 0.5f;
        case STAGE::VI: return CharacterManager::Lv6Stage < LV6STAGE::REVIVE ? 0.8f : 0;
        default: return 0;
    }
}

}  // namespace

void CharacterManager::ExpressionManager() {
    BrightnessManager();
    EmitEnergy();
    TrailManager(false);
    ColorManager();
    DefaultColoManager();
    motionBlurManager();
}

void CharacterManager::SetColorAndTrailImediately() {
    // Comes first, since the loop copies the defaults that it sets.
    DefaultColoManager();
    for (const int i : {a, b}) colorCurrent[i] = colorSet[i] = colorSetDefault[i];
    TrailManager(true);
}

void CharacterManager::EmitEnergy() {
    const bool flying = Elevating();
    // In flight the flag blocks further pulses until the refill time is over.
    if (flying && !energyTransitAlready) {
        sendPulse();
    } else if (isHit[a] || isHit[b]) {
        energyTransitAlready = true;
    } else if (!flying && std::exchange(energyTransitAlready, false)) {
        if (gameStage == STAGE::I || gameStage == STAGE::II) Detach(1.8f);
    }

    if (flying) {
        if (energyRefillTimer.t > 0) {
            energyRefillTimer.t -= Time::delta();
        } else {
            energyTransitAlready = false;  // the next pulse comes in the frame after
        }
    }
    const bool energised = energyTransitAlready || gameStage == STAGE::IV;
    Utility::LerpApproach(bEnergyBrightnessMod, energised ? 1 : 0.1f, energised ? 0.5f : 5);
}

void CharacterManager::sendPulse() {
    // Set before the early return, so the glow and the rhythm go on even where no energy is
    // passed.
    energyTransitAlready = true;
    energyRefillTimer.refill();
    if (gameStage == STAGE::IV || gameStage == STAGE::END || Lv6Stage == LV6STAGE::DEATH || isDiving()) return;
    // A chance of 0.2 lets star B give about one pulse in five; at 0 star A gives them all.
    Random::looks.value() < bEmitChance() ? passEnergy(b, a) : passEnergy(a, b);
}

void CharacterManager::TrailManager(bool imediate) {
    ChangeTrail(imediate);
    if (gameStage == STAGE::V || isDiving()) {
        // Only the trail renderer is scaled by this factor; the particles keep their full
        // lifetime. Outside this case it is back at 1 at once.
        Approach(trailLifeMode, 0, 1);
    } else {
        trailLifeMode = 1;
    }
    for (int i = 0; i < shownCount(); ++i) {
        parts[i].trailPar->startLifetime = currentTrailLife[starOf(i)];
        parts[i].trailRdr->time = trailLifeMode * trailToParMod * currentTrailLife[starOf(i)];
    }
}

void CharacterManager::ChangeTrail(bool imediate) {
    for (const int i : {a, b}) {
        const float wanted = trailLife[i][trailStage()];
        if (imediate) currentTrailLife[i] = wanted;
        Approach(currentTrailLife[i], wanted, i == a && Lv6Stage == LV6STAGE::DEATH ? 1 : trailDelta);
    }
}

int CharacterManager::trailStage() {
    // Stage VI uses two columns of trailLife, and this is the one from REVIVE onward.
    if (gameStage == STAGE::VI && Lv6Stage >= LV6STAGE::REVIVE) return 7;
    // The floor of 0 lets a stage before ATTEMPT share its column instead of indexing below the
    // table.
    return std::max(static_cast<int>(gameStage) - static_cast<int>(STAGE::ATTEMPT), 0);
}

void CharacterManager::ColorManager() {
    colorSet[a2] = colorSet[a];
    colorSet[b2] = colorSet[b];
    for (const int i : {a, b}) Utility::LerpApproach(colorCurrent[i], colorSet[i], colorLerpRate);
    for (const int i : {a, b, a2, b2}) parts[i].ChangeColor(colorCurrent[starOf(i)]);

    if (colorChangingTimer.t > 0) {
        colorChangingTimer.t -= Time::delta();
    } else {
        // Without a running timer, a colour put into colorSet is overwritten here, so whoever sets
        // one must start the timer too.
        std::ranges::copy(colorSetDefault, colorSet.begin());
    }
}

void CharacterManager::StarParts::ChangeColor(Color color) const {
    trailRdr->material.tintColor.setRgb(color);
    for (const auto particles : {trailPar, hitSparkPar, shortTrailPar, sparkPar}) particles->startColor.setRgb(color);
    for (const auto sprite : {starShapeRdr, skeletonRdr, starShapeLitRdr, cloudTexture}) sprite->color.setRgb(color);
    for (const auto ring : ringMeshRdrs) ring->material.tintColor.setRgb(color);
}

void CharacterManager::DefaultColoManager() {
    if (gameStage == STAGE::VI && Lv6Stage < LV6STAGE::REVIVE) {
        // The colour is kept between frames, so the drift goes on from where it stood.
        Utility::LerpApproach(quietSnowLevelDefualtColor, meteorCyanColor, meteorColorLerpRate);
        colorSetDefault.fill(quietSnowLevelDefualtColor);
    } else if (gameStage >= STAGE::VI) {
        colorSetDefault.fill(paleGold);
    } else {
        colorSetDefault.fill(gameStage == STAGE::III ? amber : gameStage == STAGE::V ? white : cyan);
    }
}

void CharacterManager::motionBlurManager() {
    // The constant 0.01 brings the amount down to exactly 0, which the test below waits for; a
    // purely proportional rate would shrink along with it. From 1 the rate is 0.06, from 0.2 it is
    // 0.02.
    Approach(motionBlurAmount, 0, 0.05f * motionBlurAmount + 0.01f);
    if (Lv6Stage == LV6STAGE::ENTER || Lv6Stage == LV6STAGE::FALL) {
        motionBlurScript->setEnabled(true);
    } else if (motionBlurAmount == 0) {
        motionBlurScript->setEnabled(false);
    }
    motionBlurScript->blurAmount = motionBlurAmount;
}

void CharacterManager::SnowLevelParticleChange() {
    // ExpressionManager does not run this, so a new stage or the end of the blizzard shows only
    // once it is called.
    const bool inBlizzard = gameStage == STAGE::V && !SnowWind::SnowBlizzardFinished;
    for (const int i : {a, b}) parts[i].trailPar->material = inBlizzard ? SnowMat : NormalMat;
}

}  // namespace lirrow
