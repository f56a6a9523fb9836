/*
 * Builds the two lowest stretches of the outskirts: pickups and stars to ignite, then two towers
 * whose beams lead into flights of light. Small helpers put together one kind of object each,
 * several of them returning its component, and addPickups and addLightTowers wire those components
 * to the two stars and to one another. The templates let one recipe serve several component types.
 * Most spark systems made through attachEmbers are left off, waiting to be switched on.
 */
#include "chapters/light/storm/Clouds.h"
#include "chapters/light/storm/IgniteStar.h"
#include "chapters/light/towers/LightTowers.h"
#include "chapters/light/towers/Pickups.h"
#include "core/effects/CloudSplash.h"
#include "core/effects/PathParticle.h"
#include "core/effects/Shimmers.h"
#include "engine/physics/Collider.h"
#include "scenes/city/outskirts/Outskirts.h"

namespace lirrow::city {
namespace {

// Length of a beam, not of the building behind it, whose height comes from its Design.
constexpr float towerHeight = 50;

/// A dim star with the parts that small lights have in common.
Object& addSmallStar(Object& parent, Vec3 at, float size) {
    Object& star = parent.addChild("SmallStar", at);
    addSprite(star, "Circle", "city/setting_large", {.width = size, .color = paleGold, .blend = Blend::Additive});
    addGlow(star, "Glow", size * 3, gold).object().add<LightSinWave>();
    attachEmbers(star.addChild("Spark"), 5);
    attachEmbers(star.addChild("Sphere_spark"), 1.5f);
    return star;
}

template <class Pickup>
Pickup& addTrailPickup(Object& parent, Vec3 at, Color color) {
    Object& pickup = parent.addChild("TrailPickup", at);
    Object& cube =
        addSprite(pickup, "Cube", "city/crest", {.width = 6, .color = color, .blend = Blend::Additive}).object();
    addGlow(cube, "Breath", 5, color * 0.7f).object().add<BubbleStarBreath>();
    attachEmbers(pickup, 2).emitting = true;
    return pickup.add<Pickup>();
}

void addCollectable(Object& parent, Vec3 at) {
    Object& star = addSmallStar(parent, at, 4);
    attachEmbers(star, 0.5f);
    attachEmbers(star.addChild("ShortTrail"), 0);
    star.add<RigidBody>().drag = 1;
    auto& collectable = star.add<RechargeCollectable>();
    collectable.playerTr = findStars();
    collectable.startBrightness = 0.4f;
    collectable.riseSpeed = 0.25f;
}

template <class Star>
Star& addIgnitable(Object& parent, Vec3 at, float size) {
    auto& star = addSmallStar(parent, at, size).add<Star>();
    star.playerTr = findStars();
    star.startBrightness = 0.15f;
    star.igniteDistance = 8;
    return star;
}

/// Its object's scale is its size, which its child "Light" follows.
template <class Beam>
Beam& addBeam(Object& parent, Vec3 middle, Vec3 size, float scaleSpeed) {
    // The sprites are 1 by 1, so the object's scale alone gives the size in units, and a change of
    // scale stretches the beam.
    Object& beam = parent.addChild("Beam", middle).setLocalScale(size);
    const SpriteLook look{.width = 1, .height = 1, .color = gold, .blend = Blend::Additive};
    attachSprite(beam, "city/thread", look);
    if constexpr (std::derived_from<Beam, TowerBeam>) addSprite(beam, "Light", "city/thread", look);
    auto& growing = beam.add<Beam>();
    growing.scaleSpeed = scaleSpeed;
    return growing;
}

/// A tower with its beam, and the flight of light that grows from near its top.
template <class House, class Stair>
House& addLightTower(Object& stretch, const Design& design, Vec3 at) {
    addLoneBuilding(stretch, design, at);
    // Puts the top of the beam 12 below the building's: at a height of 90 the middle is 53, and 25
    // either way gives 28 to 78.
    const Vec3 middle = at + zAxis * (design.height - towerHeight / 2 - 12);
    auto& house = addBeam<House>(stretch, middle, {5, 1, towerHeight}, 17);
    house.playerTr = findStars();
    house.myTower = stretch.addChild("Tower", middle).setLocalScale({28, 1, towerHeight});
    // Its middle is 47 above the house's, so the two lengths of 50 overlap by 3 and leave no gap.
    // mybase ties it to the house, which must be built first.
    addBeam<Stair>(stretch, middle + zAxis * (towerHeight - 3), {9, 1, towerHeight}, 30).mybase = house.object();
    return house;
}

void addRainCloud(Object& parent, Vec3 at) {
    auto& puffs = attachSparks(parent.addChild("DarkCloud", at), white, "city/storm_cloud_2");
    puffs.material.blend = Blend::Alpha;
    puffs.shape = ParticleSystem::Shape::Box;
    puffs.box = {18, 1, 6};
    // Has the cloud there from the start; 2 puffs a second living 4 seconds keep about 8 of them
    // in the air.
    puffs.prewarm = true;
    puffs.rate = 2;
    puffs.startLifetime = 4;
    puffs.startSize = {24, 34};
    Object& cloud = puffs.object();
    cloud.add<SphereCollider>(10);
    cloud.add<ClearDarkCloud>().clearable = false;

    // Turned over so that the drops fall. The rate is 0, so none appear until it is raised.
    auto& drops = attachSparks(cloud.addChild("Rain").setLocalEuler({0, 180, 0}), smallStarBlue);
    drops.object().add<Rain>();
    drops.shape = ParticleSystem::Shape::Box;
    drops.box = {30, 1, 4};
    drops.rate = 0;
    drops.startSpeed = 45;
    drops.startSize = 0.3;
    drops.stretch = 0.06f;
}

void buildWindow(Object& window) {
    attachSprite(window, "common/white", {.width = 1, .height = 1, .color = amber});
    window.add<LightWindow>();
}

void addWindowGrid(Object& stretch, Vec3 middle) {
    auto& grid = stretch.addChild("Windows", middle).setLocalScale({30, 0.2, 52}).add<GenerateWindow>();
    grid.window = {"Window", buildWindow};
    grid.Vnumber = 13;
    grid.Hnumber = 9;
    grid.Hbetweenratio = 0.6f;
}

/// Sparks that stream from the top of one tower to the foot of the next.
ParticleSystem& addStream(Object& stretch, Vec3 from, Vec3 to) {
    auto& stream = attachEmbers(stretch.addChild("Stream", from), 24);
    stream.shape = ParticleSystem::Shape::Sphere;
    stream.startLifetime = 3.4f;
    const Vec3 way = to - from;
    // The points count from the stream's own place. A way of -30 across and 100 up gives heights
    // 0, 60, 40 and 100, with the sideways shift between the second and third.
    stream.object().add<PathParticle>().points = {{}, zAxis * (way.z * 0.6f), way - zAxis * (way.z * 0.6f), way};
    return stream;
}

}  // namespace

void addPickups(Object& stretch) {
    const auto [starA, starB] = findStars();
    addTrailPickup<SnakeCollect>(stretch, {-5, 0, 0}, gold).charTr = starA;
    addTrailPickup<SnakeCollect>(stretch, {6, 0, 18}, smallStarBlue).charTr = starB;
    auto& forBoth = addTrailPickup<SnakeCollect_2>(stretch, {0, 0, 38}, white);
    forBoth.aTr = starA;
    forBoth.bTr = starB;
    for (const float x : {-6, 8}) addCollectable(stretch, {x, 0, 58});

    // The big stars come first because the small ones take references to both. The small ones lie
    // on the line between them, at z 89, 98 and 107.
    const Vec3 low{-9, 0, 80}, high{9, 0, 116};
    const std::array<Ref<Object>, 2> ends{addIgnitable<IgniteStar>(stretch, low, 7).object(),
                                          addIgnitable<IgniteStar>(stretch, high, 7).object()};
    for (const float along : {0.25, 0.5, 0.75})
        addIgnitable<IgniteStar_small>(stretch, lerp(low, high, along), 3).bigStars = ends;

    for (const float x : {-26, 28}) {
        addLoneBuilding(stretch, obelisk, {x, -4, 10});
        // One unit in front of the building, with the same foot and height, so the lit picture
        // covers the unlit one.
        addSprite(stretch, "Glyphs", obelisk.picture("_lit"),
                  {.at = {x, -4, 10}, .height = obelisk.height, .color = gold, .blend = Blend::Additive, .pivot = foot})
            .object()
            .add<Lightened>();
    }
}

void addLightTowers(Object& stretch) {
    auto& first = addLightTower<LightHouse, LightStair>(stretch, turret, {});
    first.boostDist = 60;
    first.myParticle = addStream(stretch, zAxis * turret.height, {-30, 0, 180}).object();
    // Set before the loop, which uses it as the clouds' parent.
    first.myCloud = stretch.addChild("Clouds", zAxis * (turret.height + 14));
    for (const float x : {-24, 0, 24}) addRainCloud(first.myCloud, xAxis * x);

    const Vec3 second{4, 0, 135};
    // Moved back one unit, and addLoneBuilding adds another, so the beam lies at y -1 and the
    // building at -2, behind the windows at 0.
    auto& forTwo = addLightTower<LightHouseForTwo, LightStairForTwo>(stretch, observatory, second - yAxis);
    attachEmbers(forTwo.object(), 9);
    addWindowGrid(stretch, second + zAxis * 62);
}

}  // namespace lirrow::city
