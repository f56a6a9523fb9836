/*
 * Animates the wind's decorations, from short streaks to the mask that darkens the view. Most of
 * them read SnowBlizzardFinished and fade their own alpha when it is set, and those that are done
 * for good then destroy their object.
 */
#include "chapters/late/snow/wind/WindEffects.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "core/scenery/Turning.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace lirrow {

using namespace snow;

namespace {

/// A sprite fades by its colour, anything else by its material's tint.
float& alphaOf(Renderer& renderer) {
    auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer);
    return sprite ? sprite->color.a : renderer.material.tintColor.a;
}

}  // namespace

void WindTrailMove::onStart() {
    // Each value gets a factor of its own, so streaks differ in speed, turning and length of life:
    // sp lies between 30 and 60.
    for (float* value : {&sp, &rsp, &lifeSpan}) *value *= Random::looks.between(1, 2);
    object().setEuler({Random::looks.between(0, 360), 0, 0});
    const float downwind = SnowLevelManager::windDirectionY < 0 ? 100 : -100;
    targetPos = object().position() + xAxis * downwind + Random::looks.inSphere() * 50;
}

void WindTrailMove::onFrame() {
    object().moveLocal(zAxis * sp * Time::delta());
    const Rotation toTarget = Rotation::looking(targetPos - object().position());
    object().setRotation(lerp(object().rotation(), toTarget, rsp * Time::delta()));
    // An alpha of 0.2 fades in 0.2 s, so with its life of 0.1 to 0.2 s a streak lasts about 0.3 to
    // 0.4 s.
    if (hasRunOut(lifeSpan)) Utility::Approach(alpha, 0, 1);
    object().get<TrailRenderer>().material.tintColor = white.withAlpha(alpha);
    if (alpha <= 0) object().destroy();
}

void TopWindStrong::onFrame() {
    object().setLocalEuler({0, 90 * SnowLevelManager::Downwind(), 0});
    if (!SnowWind::SnowBlizzardFinished) return;
    auto& myPar = object().get<ParticleSystem>();
    myPar.emitting = false;
    Utility::Approach(alpha, 0, 0.05f);
    Utility::SetAlpha(myPar, alpha);
    if (alpha <= 0) object().destroy();
}

void windTextureWrap::onFrame() {
    offset = wrap(offset + sp * Time::delta(), 1);
    object().get<MeshRenderer>().material.textureOffset = {offset, 0};
}

void WindZoneEffect::onStart() {
    for (const auto& renderer : object().getAllInChildren<Renderer>()) pieces.push_back({renderer, alphaOf(renderer)});
}

void WindZoneEffect::onFrame() {
    // The exchange sets fade and returns its old value, so the spinners are stopped once, in the
    // first frame after the blizzard. If fade was already set, they are left alone.
    if (SnowWind::SnowBlizzardFinished && !std::exchange(fade, true)) {
        for (const auto& spinner : object().getAllInChildren<RotatingXYZ>()) spinner->setEnabled(false);
    }
    if (!fade) return;
    if (alphaMod <= 0) return object().destroy();
    alphaMod -= 0.1f * Time::delta();
    // Scales the alpha saved at the start, so pieces keep their proportions: at alphaMod 0.5, a
    // piece of 0.6 shows 0.3.
    for (const Piece& piece : pieces) alphaOf(piece.renderer) = piece.alpha * alphaMod;
}

void SnowNightMask::onStart() { object().get<SpriteRenderer>().setEnabled(false); }

void SnowNightMask::onFrame() {
    Utility::Approach(alpha, inStage(STAGE::V) && !SnowWind::SnowBlizzardFinished ? 0.4f : 0, 0.1f);
    auto& myRdr = object().get<SpriteRenderer>();
    // At alpha 0 the mask is not drawn at all.
    myRdr.setEnabled(alpha > 0);
    myRdr.color.a = alpha;
}

}  // namespace lirrow
