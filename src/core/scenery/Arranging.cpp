/*
 * Passes layers and orders on to renderers, fades groups of sprites and builds a row of pillars.
 * The mesh and particle components apply their layering once, on creation; the pillar row applies
 * its own to each copy it makes.
 */
#include "core/scenery/Arranging.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace lirrow {

void AlphaSetter::SetAlpha() {
    for (const auto sprite : object().getAllInChildren<SpriteRenderer>()) sprite->color.a = alpha;
}

void SetCameraTransparencyMod::onStart() { object().get<Camera>().sortsAlongViewAxis = true; }

SortingLayer Layering::layer() const {
    using enum SortingLayer;
    // Indexed by the value of LAYER, so both lists must keep the same order.
    constexpr std::array layers{Foreground, Default, Character, Midground, MidgroundDeep, Background};
    return layers.at(static_cast<std::size_t>(sortingLayer));
}

void Layering::applyTo(Renderer& renderer) const {
    if (sortingLayer != LAYER::DEFAULT) renderer.sortingLayer = layer();
    renderer.order = orderInLayer;
}

void MeshRendererLayering::onCreate() { applyTo(object().get<MeshRenderer>()); }

void ParticleLayering::onCreate() { applyTo(object().get<ParticleSystem>()); }

void PillarGenerator::BuildObject() {
    Clear();
    if (!pillar) return;
    AddPillar({});
    // The middle pillar is already placed, so a number of 3 makes five pillars in all.
    for (int i = 1; i < number; ++i) {
        const auto place = static_cast<float>(i);
        // The last factor makes z grow with the square of the place. With the defaults, places 1,
        // 2 and 3 lie at x 0.5, 1 and 1.5, y -0.5, -1 and -1.5, and z 3, 8 and 15.
        const Vec3 offset = Vec3{xDif * (interval + 1), xDif * yDifInt, zDifbase + zDifAdd * place} * place;
        AddPillar(offset);
        AddPillar({-offset.x, offset.y, offset.z});
    }
}

// Removes every child, not only pillars. The loop needs destroyNow, as it ends only when the count
// reaches zero.
void PillarGenerator::Clear() {
    while (object().childCount() > 0) object().child(0).destroyNow();
}

void PillarGenerator::AddPillar(Vec3 offset) {
    Object& copy = pillar.copy(object().position(), {}, object()).setLocalPosition(offset).setLocalScale(1);
    for (const auto sprite : copy.getAllInChildren<SpriteRenderer>()) {
        sprite->sortingLayer = layer();
        sprite->order = orderInLayer;
    }
}

}  // namespace lirrow
