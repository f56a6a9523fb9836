#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// Launches a light at its child "End" at a steady beat.
class ShootingLight : public Behaviour {
public:
    Template lightPrefab;  ///< carries a `ShootingLightFlying`
    float time = 2;        ///< between two lights, and before the first
    bool active = false;

private:
    void onStart() override { timer = time; }
    void onFrame() override;

    float timer = 0;
};

/// Flies straight up, and fades its child "sprite" toward the end of the way.
class ShootingLightFlying : public Behaviour {
public:
    float sp = 50;

private:
    void onStart() override;
    void onFrame() override;

    static constexpr float fadeOutRange = 300;
    Ref<Object> endTr;
    Ref<SpriteRenderer> sprite;
};

}  // namespace lirrow
