/*
 * Moves and fades the city's decoration. Two behaviours poll the game stage to start particles or
 * fade a sprite, while GoldCloudGenerator does all its work once at the start. CosMovement
 * computes its place from the clock each time, so no error builds up.
 */
#include "chapters/light/city/CityScenery.h"

#include "core/pair/CharacterManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace lirrow {

void Lv3StarParticle::onFrame() {
    if (CharacterManager::gameStage != CharacterManager::STAGE::III) return;
    object().get<ParticleSystem>().emitting = true;
    setEnabled(false);
}

void Lv3BackgroundClear::onFrame() {
    if (CharacterManager::gameStage != CharacterManager::STAGE::IV) return;
    float& alpha = object().get<SpriteRenderer>().color.a;
    if (alpha > 0) alpha -= alphaSp * Time::delta();
}

void GoldCloudGenerator::onStart() {
    Object& field = object();
    const Vec3 size = scaled(field.localScale(), field.parent().localScale());
    const Vec3 right = field.right() * size.x, up = field.up() * size.y;
    // Size and axes have to be read before this reset, which keeps the clouds, as children, from
    // being stretched or tilted with the field.
    field.setRotation({}).setLocalScale(1);
    for (int made = 0; made < COUNT; ++made) {
        const Vec2 place{Random::looks.between(-0.5f, 0.5f), Random::looks.between(-0.5f, 0.5f)};
        const Object& cloud = cloudPrefab.copy(field.position() + right * place.x + up * place.y, {}, field);
        const auto variants = cloud.getAllInChildren<SpriteRenderer>();
        const int kept = Random::looks.whole(0, static_cast<int>(variants.size()));
        for (int i = 0; i < std::ssize(variants); ++i) {
            if (i != kept) variants[i]->object().destroy();
        }
    }
}

void CosMovement::onFrame() {
    const float z = object().localPosition().z;
    // With the default zMod, a piece 31.4 units higher is half a wave ahead, so the two sway in
    // opposite directions.
    object().setLocalPosition({A * std::cos(w * Time::now() + z * zMod + phi * pi / 2), 0, z});
}

}  // namespace lirrow
