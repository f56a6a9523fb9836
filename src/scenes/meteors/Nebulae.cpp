#include "chapters/late/meteors/Nebulae.h"

#include "chapters/late/meteors/Staging.h"
#include "core/scenery/Followers.h"
#include "engine/physics/Collider.h"
#include "scenes/World.h"
#include "scenes/meteors/Meteors.h"

namespace lirrow::meteors {
namespace {

constexpr float radius = 15;
/// `SimpleWrapUp` repeats the play plane at this distance.
constexpr float rowLength = 600;

/// Gas that wells up and thins away for ever.
ParticleSystem& attachGas(Object& object, Picture wisp, Color color, float size, int puffs) {
    auto& gas = attachSparks(object, color, wisp);
    gas.sortingLayer = SortingLayer::Midground;
    gas.order = 5;
    gas.inWorldSpace = false;
    gas.prewarm = true;
    gas.shape = ParticleSystem::Shape::Disc;
    gas.radius = radius * 0.45f;
    gas.startLifetime = 8;
    gas.rate = puffs / gas.startLifetime;
    gas.startSize = {size * 0.8f, size * 1.2f};
    gas.startAngle = {0, 360};
    gas.spin = {-7, 7};
    gas.colorOverLife = Gradient::eased({{0, white.withAlpha(0)}, {0.4, white}, {1, white.withAlpha(0)}});
    return gas;
}

/// Holds looks that need only exist while the nebula can be seen.
Object& addNearLooks(Object& nebula) {
    Object& looks = nebula.addChild("Looks");
    looks.add<HeightFade>(
        Curve{{nebula.z() - 130, 0}, {nebula.z() - 110, 1}, {nebula.z() + 110, 1}, {nebula.z() + 130, 0}});
    return looks;
}

/// Thick, cold and still, with frost hanging in it.
void makeSlowing(Object& nebula) {
    nebula.add<SlowNebula>();
    Object& looks = addNearLooks(nebula);
    attachGas(looks.addChild("Gas"), "meteors/wisp_2", rgb(0x3d4fd6, 0.8f), 50, 5);
    auto& frost = attachGas(looks.addChild("Frost"), "common/glint", rgb(0xb5c8ff), 1, 30);
    frost.radius = radius;
}

/// Green-gold, with light streaming up through it.
void makeBoosting(Object& nebula) {
    nebula.add<NebulaBoost>();
    Object& looks = addNearLooks(nebula);
    attachGas(looks.addChild("Gas"), "meteors/wisp_3", rgb(0x4fe0b0, 0.55f), 46, 4);
    addGlow(looks, "Heart", 60, rgb(0xe6ffc0, 0.3f));
    auto& updraught = attachGas(looks.addChild("Updraught", {0, 0, -10}), "common/spark", rgb(0xf0ffd0), 0.55f, 0);
    updraught.radius = radius * 0.8f;
    updraught.startLifetime = 1.5f;
    updraught.rate = 18;
    updraught.startVelocity = {0, 0, 18};
    updraught.stretch = 0.2f;
}

/// Angry red, with lightning flickering inside.
void makeStriking(Object& nebula) {
    nebula.add<NebulaHitAndClear>().alpha = 0.5f;
    auto& flicker = attachGas(nebula, "meteors/wisp_1", rgb(0xffd6f0, 0.8f), 20, 0);
    flicker.startLifetime = 0.3f;
    flicker.rate = 2.3f;
    attachGas(nebula.addChild("Cloud_Purple_huge"), "meteors/wisp_2", rgb(0x7a1fb0, 0.7f), 58, 2);
    attachGas(nebula.addChild("Cloud_Red_huge"), "meteors/wisp_3", rgb(0xe0203f, 0.8f), 46, 3);
    attachGas(nebula.addChild("Cloud_Red_Texture"), "meteors/wisp_1", rgb(0xff6a3c, 0.7f), 28, 2);
}

using Maker = void (*)(Object&);

/// An endless row, since nothing holds the pair to the middle here. The kinds take turns.
void addRow(Object& parent, Dice& dice, float z, int count, std::vector<Maker> kinds) {
    const float first = world::centreX + dice.between(-25, 25);
    for (int i = 0; i < count; ++i) {
        Object& nebula = parent.addChild("Nebula", {first + rowLength * i / count, 0, z + dice.between(-22, 22)});
        nebula.add<SimpleWrapUp>();
        nebula.add<SphereCollider>(radius);
        kinds[i % kinds.size()](nebula);
    }
}

}  // namespace

/// None heals among the dense belts, or the fall could be cut short.
void addNebulae(Object& root) {
    Object& nebulae = root.addChild("Nebulae");
    Dice dice{62};
    addRow(nebulae, dice, world::stageVI + 200, 8, {makeBoosting});
    addRow(nebulae, dice, world::stageVI + 380, 8, {makeSlowing});
    addRow(nebulae, dice, world::stageVI + 540, 8, {makeBoosting, makeSlowing});
    addRow(nebulae, dice, world::stageVI + 700, 7, {makeStriking});
    addRow(nebulae, dice, world::breakingPoint + 270, 6, {makeBoosting});
    addRow(nebulae, dice, world::breakingPoint + 850, 6, {makeBoosting, makeSlowing});
}

}  // namespace lirrow::meteors
