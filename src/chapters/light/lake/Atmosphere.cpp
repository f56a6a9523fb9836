/*
 * Both behaviours read the camera in onAfterFrame and put its height through a curve, one to get a
 * sprite opacity, the other a particle rate.
 */
#include "chapters/light/lake/Atmosphere.h"

#include "core/Utility.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

void FadesWithHeight::onAfterFrame() {
    const float opacity = opacityAt(Utility::CamTr()->z());
    // Sprites are touched only when the value changes; the initial -1 makes the first frame write.
    if (std::exchange(shownOpacity, opacity) == opacity) return;
    for (const auto sprite : object().getAllInChildren<SpriteRenderer>()) {
        sprite->material.color.a = opacity;
        sprite->setEnabled(opacity > 0);
    }
}

void AirAroundCamera::onAfterFrame() {
    const Vec3 camera = Utility::CamTr()->position();
    object().setPosition({camera.x, object().y(), camera.z + lead});
    object().get<ParticleSystem>().rate = rateAt(camera.z);
}

}  // namespace lirrow
