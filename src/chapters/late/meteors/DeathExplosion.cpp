/*
 * Plays the end of star A. `Explode` awaits its phases in order, swell, burst, linger and rain,
 * and sets the speed of time between them. The phases change the scales of the three pieces
 * directly but keep brightness in three shared alphas, which `onAfterFrame` copies to the sprites
 * and the dust. `explosionEnded` is raised before the rain, so whoever reads it need not wait for
 * the light to stop falling. The dissolving variant is independent of this and begins when its
 * static `play` is raised.
 */
#include "chapters/late/meteors/DeathExplosion.h"

#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/flow/GameController.h"

namespace lirrow {
namespace {

void dim(float& alpha, float perSecond) {
    if (alpha > 0) alpha -= perSecond * Time::delta();
}

}  // namespace

void DeathExplosion::Piece::grow(float ofOrigin, float ofPresent, float duration) const {
    // The first part grows evenly and the second compounds. With a first scale of 1 and a present
    // one of 4, `grow(1, 3, 0.1f)` adds (1 + 12) * 0.1 = 1.3.
    const Vec3 scale = object->localScale();
    object->setLocalScale(scale + (origin * ofOrigin + scale * ofPresent) * duration);
}

void DeathExplosion::onStart() {
    const auto piece = [&](const char* name) { return Piece{object().child(name), object().child(name).localScale()}; };
    wave = piece("Wave");
    core = piece("CoreSprites");
    star = piece("star");
    coreRdrs = core.object->getAllInChildren<SpriteRenderer>();
    waveCirlceRdr = wave.object->child("WaveCircle").get<SpriteRenderer>();
    starRdr = star.object->get<SpriteRenderer>();
    dustPar = wave.object->child("Particle_dust").get<ParticleSystem>();
    sparkPar = object().child("Particle_energySpark").get<ParticleSystem>();
    setEmitting(false);
    // The flag is static and outlives the object, so a new explosion has to lower it.
    explosionEnded = false;
}

void DeathExplosion::onAfterFrame() {
    for (const auto sprite : coreRdrs) sprite->color.a = coreAlpha;
    SetAlpha(dustPar, waveAlpha);
    waveCirlceRdr->color.a = waveAlpha;
    starRdr->color.a = starAlpha;
}

void DeathExplosion::SetAlpha(ParticleSystem& par, float alpha) { Utility::SetAlpha(par, alpha); }

void DeathExplosion::setEmitting(bool emitting) const { dustPar->emitting = sparkPar->emitting = emitting; }

Routine DeathExplosion::Explode() {
    GameController::SetTimeScaleBase(0.5f, 0.5f);
    CameraManager::Zoom(30, 2);
    object().setPosition(Utility::GetATr()->position());
    co_await swell();
    co_await burst();
    GameController::SetTimeScaleBase(0.1f, 0.5f);
    co_await linger();
    GameController::SetTimeScaleBase(0.5f, 0.15f);
    explosionEnded = true;
    co_await rain();
    setEmitting(false);
    GameController::SetTimeScaleBase(1, 0.3f);
}

/// In real time.
Routine DeathExplosion::swell() {
    // The alpha reaches 1 after a second, in which the core gains five times its first scale and
    // stands at about six. The second loop lets it fall back to four.
    while (coreAlpha < 1) {
        starAlpha = coreAlpha += Time::realDelta();
        core.grow(5, 0, Time::realDelta());
        co_await nextFrame();
    }
    while (core.isOver(4)) {
        CoreShrink();
        co_await nextFrame();
    }
}

Routine DeathExplosion::burst() {
    setEmitting(true);
    dustPar->play();
    sparkPar->play();
    // At `WaveExpand`'s rate the wave needs about 1.4 seconds of game time to go from its first
    // scale to a hundred times that.
    while (!wave.isOver(100)) {
        if (core.isOver(0)) CoreShrink();
        WaveExpand();
        // The core shrinks twice a frame, in real time above and in game time here. `CoreShrink`
        // may already have taken it to zero, hence the second test, which keeps it from shrinking
        // on into negative scales.
        if (core.isOver(0)) core.grow(-0.25f, -1, Time::delta());
        coreAlpha -= 0.1f * Time::delta();
        Utility::Approach(waveAlpha, 1, 10);
        co_await nextFrame();
    }
}

Routine DeathExplosion::linger() {
    for (float time = 0; time < 0.9f; time += Time::delta()) {
        StarShrink();
        dim(coreAlpha, 0.1f);
        WaveExpand();
        co_await nextFrame();
    }
}

Routine DeathExplosion::rain() {
    Dice& dice = Random::looks;
    // The flows stop after `rainTime`, but the loop goes on until the three alphas are spent.
    // `dim` takes each of them to zero or just below, so the loop does end.
    for (float time = 0; time < rainTime || std::max({waveAlpha, coreAlpha, starAlpha}) > 0; time += Time::delta()) {
        StarShrink();
        for (int flows = time < rainTime ? dice.whole(2, 4) : 0; flows > 0; --flows) {
            const Vec3 offset{dice.between(-1, 1), dice.between(-1, 1), dice.between(-1, 1)};
            EmitEnergyFlow::Emit(object().position() + offset * rainReach, *Utility::GetBTr(), 0, 1, 2, 1);
        }
        dim(waveAlpha, 0.25f);
        dim(coreAlpha, 0.5f);
        dim(starAlpha, 0.5f);
        WaveExpand();
        co_await nextFrame();
    }
}

void DeathExplosion::StarShrink() const {
    // It loses its first scale once per second, so it goes from full size to 0.3 in 0.7 seconds,
    // within the 0.9 of `linger`.
    if (star.isOver(0.3f)) star.grow(-1, 0, Time::delta());
}

void DeathExplosion::CoreShrink() {
    coreAlpha -= 0.2f * Time::realDelta();
    core.grow(-0.15f, -0.3f, Time::realDelta());
}

void DeathExplosion::WaveExpand() const {
    if (wave.isOver(500)) return;
    wave.grow(1, 3, Time::delta());
    const Vec3 grown = wave.object->localScale();
    // `grow` scales all three axes, but the wave is to widen in x and y alone, so z is put back.
    wave.object->setLocalScale({grown.x, grown.y, wave.origin.z});
}

void DeathDissolveParticle::onFrame() {
    // `exchange` is reached only when `play` is set. In the other order `started` would be raised
    // on the first frame, before anyone asked for it.
    if (play && !std::exchange(started, true)) {
        object().setPosition(Utility::GetATr()->position());
        for (const auto particles : object().getAllInChildren<ParticleSystem>()) particles->play();
    }
    if (!started || energyEmissionTimer >= endTime) return;
    const bool isFlowing = energyEmissionTimer >= delayTime;
    energyEmissionTimer += Time::delta();
    // The chance in a frame falls evenly to nothing at the end: with `endTime` at 20 it is a
    // quarter after 10 seconds.
    if (isFlowing && Random::looks.value() < 0.5f * (endTime - energyEmissionTimer) / endTime) emitFlow();
}

void DeathDissolveParticle::emitFlow() const {
    const float polar = Random::looks.between(0, 360), azimuth = Random::looks.between(0, 360);
    const Vec3 outward = Rotation::about(zAxis, azimuth) * (Rotation::about(yAxis, polar) * zAxis);
    // The distance grows with the timer: 5 at zero, 35 after 10 seconds.
    EmitEnergyFlow::Emit(object().position() + outward * (3 * energyEmissionTimer + 5), *Utility::GetBTr(), 135, 1, 1,
                         2);
}

}  // namespace lirrow
