#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Removes the spark of a hit once it has long died down.
class HitSparkSelfDestroy : public Behaviour {
    void onFrame() override;

    float lifeTime = 5;
};

/// Removes a burst when it has played and its last particle is gone.
class ParticleSelfDestory : public Behaviour {
public:
    bool destroyParent = false;

private:
    void onStart() override;
    void onFrame() override;

    Ref<ParticleSystem> particles;
    float life = 0;
};

}  // namespace lirrow
