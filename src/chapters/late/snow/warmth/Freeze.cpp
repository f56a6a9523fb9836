/*
 * Spreads ice over the view in a windy stretch of heights, and turns the particles there with the
 * wind. IceCover grows or shrinks two shared static amounts, then sets the iceDegree that limits
 * what IceCMask shows.
 */
#include "chapters/late/snow/warmth/Freeze.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

using namespace snow;

namespace {

constexpr float stretchStart = 1970, stretchEnd = 2430;

}  // namespace

void IceCMask::onFrame() {
    current += Time::delta() / 10;
    Utility::LimitValue(current, 0, iceDegree);
    object().get<SpriteRenderer>().material.alphaPivot = current;
}

void IceCover::onStart() {
    Material& ice = object().get<SpriteRenderer>().material;
    ice.alphaPivot = ice.alphaWidth = FreezeAlphaWidth = 0;
}

void IceCover::onFrame() {
    object().get<SpriteRenderer>().material.alphaWidth = FreezeAlphaWidth;
    const float z = starB().z();
    const bool windy = SnowWind::windSpeed > 20;
    if (strictlyBetween(stretchStart, z, stretchEnd) && inStage(STAGE::IV) && windy) {
        Freeze();
    } else if (z < stretchStart || z > stretchEnd || !windy) {
        // Inside the stretch, in wind but at another stage, neither branch runs and the ice stays
        // as it is.
        Thaw();
    }
    AimMask();
}

void IceCover::Freeze() {
    if (HasIce()) object().get<SpriteRenderer>().setEnabled(true);
    riseTo(FreezeAlphaWidth, 0.4f, 1 / 50.f);
    if (FreezeAlphaWidth >= 0.39f && FreezeDegree <= 100) FreezeDegree += 2 * Time::delta();
}

void IceCover::Thaw() {
    if (!HasIce()) object().get<SpriteRenderer>().setEnabled(false);
    fallTo(FreezeDegree, 0.001f, 10);
    // The reverse of Freeze(): the degree goes first, then the edge. Both goals equal the limits
    // in HasIce(), so the sprite is hidden once they are reached.
    if (FreezeDegree <= 0.001f) fallTo(FreezeAlphaWidth, 0.01f, 0.1f);
}

void IceCover::AimMask() {
    float& iceDegree = object().get<IceCMask>().iceDegree;
    if (FreezeDegree < 100) {
        // Below 100 the mask aims for a 300th of the degree, so 60 gives 0.2. At 100 it jumps to
        // 1, and on the way back it sinks by a third per second.
        iceDegree = iceDegree > FreezeDegree / 300 ? iceDegree - Time::delta() / 3 : FreezeDegree / 300;
    } else if (starB().z() < stretchEnd && inStage(STAGE::IV)) {
        iceDegree = 1;
    }
}

void EnergyPoolDirection::onFrame() {
    const float z = starB().z(), angle = SnowLevelManager::windDirectionY;
    bool& emitting = object().get<ParticleSystem>().emitting;
    if (strictlyBetween(stretchStart + 10, z, stretchEnd) && inStage(STAGE::IV)) {
        emitting = std::abs(angle) >= 40;
    } else if (z < stretchStart || z > stretchEnd - 10) {
        // Between 1970 and 1980 the emission keeps its last state.
        emitting = false;
    }
    object().setEuler({0, angle, 0});
}

}  // namespace lirrow
