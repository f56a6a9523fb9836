#include "chapters/late/meteors/Asteroids.h"
#include "chapters/late/meteors/MeteorSpawners.h"
#include "scenes/Journey.h"
#include "scenes/World.h"
#include "scenes/meteors/Meteors.h"

namespace lirrow {
namespace {

using namespace meteors;

/// Each of the scene's meteors joins the shower for good once the camera has come near, so the shower thickens.
void addShower(Object& root) {
    Object& shower = root.addChild("Shower");
    Dice dice{61};
    for (float z = world::stageVI + 90; z < world::denseFieldsEnd; z += 75) {
        const Vec3 at{world::centreX + dice.between(-60, 60), -dice.between(25, 90), z};
        addSceneMeteor(shower, at, dice.between(0.5f, 1.4f));
    }
    for (float z = world::stageVI + 260; z < world::asteroids + 200; z += 110) {
        const Vec3 at{world::centreX + dice.between(-45, 45), 0, z};
        addSceneMeteor(shower, at, dice.between(0.6f, 1.5f));
    }
}

struct Salvos {
    float from, to;
    Range pause;       ///< in seconds
    int small, large;  ///< at most
    float speed;
};

void addSalvos(Object& root, const Salvos& salvos) {
    Object& band = root.addChild("MeteorGenerator", {world::centreX, 0, (salvos.from + salvos.to) / 2});
    auto& generator = band.setLocalScale({200, 1, salvos.to - salvos.from}).add<MeteorGenerator>();
    generator.meteorPrefab = {smallMeteor(), largeMeteor()};
    generator.meteorCountMin = {salvos.small / 2, 0};
    generator.meteorCountMax = {salvos.small + 1, salvos.large + 1};
    generator.originOffSetMax = 34;
    generator.directionOffSetMax = 0.45f;
    generator.durationMin = salvos.pause.min;
    generator.durationMax = salvos.pause.max;
    generator.speed = salvos.speed;
    generator.triggerHeight = 90;
}

/// `crowding` is the number of asteroids for each unit of the belt's length. At 1 there is no way through.
void addBelt(Object& root, float z, float height, float crowding) {
    Object& belt = root.addChild("Asteroids", {world::centreX, 0, z}).setLocalScale({1, height, 1});
    auto& field = belt.add<AsteroidsGenerator>();
    field.prefabTr = asteroid();
    field.INTENSITY = crowding / height;
}

/// A thin, close wall in a loose cloud. Nobody dodges through it, but where star A has burnt a hole star B can follow.
void addWall(Object& root, float z) {
    addBelt(root, z, 26, 1);
    addBelt(root, z, 150, 0.15f);
}

/// The belts close in up to a wall at which the pair must fall, and a second makes sure of it.
/// The rest are there to be burnt through.
void addBelts(Object& root) {
    addBelt(root, world::asteroids - 30, 200, 0.07f);
    addBelt(root, world::asteroids + 140, 200, 0.1f);
    addBelt(root, world::asteroids + 290, 200, 0.14f);
    addWall(root, world::denseFieldsEnd - 170);
    addWall(root, world::breakingPoint - 450);
    for (float z = world::breakingPoint + 120; z < world::death; z += 290) addBelt(root, z, 150, 0.8f);
}

}  // namespace

void buildMeteors(Object& root) {
    auto& pools = root.addChild("MeteorPools").add<MeteorPoolInitialization>();
    pools.crumblePrefab = crumble();
    pools.smallPrefab = smallMeteor();
    pools.largePrefab = largeMeteor();

    addDeepSpace(root);
    addRuins(root);
    addNebulae(root);
    addShower(root);
    addSalvos(
        root,
        {.from = world::stageVI + 500, .to = world::asteroids, .pause = {5, 9}, .small = 3, .large = 0, .speed = 13});
    addSalvos(
        root,
        {.from = world::asteroids, .to = world::denseFieldsEnd, .pause = {3, 6}, .small = 4, .large = 1, .speed = 16});
    addSalvos(root, {.from = world::burningMarks[0],
                     .to = world::breakingPoint,
                     .pause = {3, 5},
                     .small = 3,
                     .large = 1,
                     .speed = 18});
    addSalvos(root, {.from = world::breakingPoint,
                     .to = world::death - 90,
                     .pause = {0.8, 2},
                     .small = 6,
                     .large = 2,
                     .speed = 22});
    addBelts(root);
    root.addChild("AimedMeteors", {0, 0, world::breakingPoint - 380}).add<AimedMeteors>().meteorPrefab = largeMeteor();
    addSetPieces(root);
}

}  // namespace lirrow
