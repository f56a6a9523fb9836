/*
 * Counts down a lifetime each frame and destroys the object when it has run out; a burst also
 * waits until no particle is left.
 */
#include "core/scenery/SelfRemoval.h"

namespace lirrow {

void HitSparkSelfDestroy::onFrame() {
    lifeTime -= Time::delta();
    if (lifeTime < 0) object().destroy();
}

void ParticleSelfDestory::onStart() {
    particles = object().get<ParticleSystem>();
    // A particle born at the very end of the duration still has its whole lifetime to go.
    life = particles->startLifetime + particles->duration;
}

void ParticleSelfDestory::onFrame() {
    life -= Time::delta();
    if (life <= 0 && particles->particleCount() == 0) (destroyParent ? object().parent() : object()).destroy();
}

}  // namespace lirrow
