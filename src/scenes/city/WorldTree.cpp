/*
 * Builds the great tree on the horizon and the lights the pair rises past above the storm gate.
 * addWorldTree hangs a holder under the city whose DiveFollower tracks the dive five times as
 * fast, so the tree nears as the dive goes on; its layered pictures, auras and cloud skirt ride
 * along, and the skirt's sprites go back to the caller. addLift fills the stretch from the gate to
 * world::stageIV with pillars, stations, lanterns and leaves, whose components light them later.
 * Both use fixed dice, so the order of draws settles the layout.
 */
#include "chapters/light/city/CityScenery.h"
#include "chapters/light/city/Dive.h"
#include "chapters/light/city/Finish.h"
#include "core/effects/ShootingLight.h"
#include "scenes/World.h"
#include "scenes/city/Pieces.h"

namespace lirrow::city {
namespace {

constexpr float treeFoot = 1750, treeHeight = 2000;
/// The tree comes from the horizon to here, so it takes five steps for each one of the dive.
constexpr float farthest = -2950, nearest = -450, stride = 5 * world::diveStep;

SpriteRenderer& addTreePicture(Object& tree, std::string_view name, Picture picture, float y, Color color,
                               Blend blend = Blend::Alpha) {
    return addSprite(tree, name, picture,
                     {.at = yAxis * y,
                      .height = treeHeight,
                      .color = color,
                      .blend = blend,
                      .layer = SortingLayer::Background,
                      .pivot = foot});
}

void addAura(Object& tree, std::string_view name, float z, float width, Color color) {
    // The sprite stays white and the colour goes into the material's tint at half strength. At y
    // -4 the aura sits behind the tree's pictures, which run from -3 to 0.
    auto& aura = addGlow(tree, name, width, white, {0, -4, z});
    aura.sortingLayer = SortingLayer::Background;
    aura.material.tintColor = color * 0.5f;
}

void addCreep(Object& tree) {
    addAura(tree, "tree_blur_B-", 1250, 2400, rgb(0xb04878, 0.3f));
    addAura(tree, "tree_lightup_A", 850, 1300, rgb(0xff9a48, 0.3f));
    auto& creep = tree.add<Lv3TreeMove>();
    // One stride short, since the loop adds before it stores. Stage n gets farthest + lag + n
    // strides, so the first is just farthest + lag.
    float y = farthest + Lv3TreeMove::lag - stride;
    for (float* stage : {&creep.SubLevel0Y, &creep.SubLevel1Y, &creep.SubLevel2Y, &creep.SubLevel3Y, &creep.SubLevel4Y,
                         &creep.SubLevel5Y}) {
        *stage = y += stride;
    }
}

void buildShootingLight(Object& light) {
    addSprite(light, "sprite", "common/streak",
              {.width = 34, .height = 2.4f, .color = paleGold, .blend = Blend::Additive, .angle = 90});
    light.add<ShootingLightFlying>().sp = 95;
}

/// A lone spire on its cloud. Lit, it sends a beam and a stream of lights ahead of the pair.
void addPillar(Object& lift, Vec3 at, Dice& dice) {
    constexpr float height = 110;
    addSprite(lift, "Spire", spire.picture(), {.at = at, .height = height, .pivot = foot});
    addSprite(lift, "Cloud", format("city/gold_cloud_{}", dice.whole(1, 4)),
              {.at = at + Vec3{0, 2, 5}, .width = 80, .color = rgb(0xd8a8d0)});

    // The lit parts sit under their own object, one unit in front of the unlit spire, so
    // Lv3PilarLightUp is kept apart from the spire and cloud, which belong to the lift.
    Object& pillar = lift.addChild("Pillar", at + yAxis);
    pillar.addChild("Bottom", zAxis * -30);
    addSprite(pillar, "Windows", spire.picture("_lit"),
              {.height = height, .color = gold, .blend = Blend::Additive, .pivot = foot});
    addSprite(pillar, "Beam", "common/beam",
              {.at = zAxis * (height - 22),
               .width = 14,
               .height = 330,
               .color = gold,
               .blend = Blend::Additive,
               .pivot = foot});
    auto& sparks =
        attachSparks(addGlow(pillar, "Beacon", 55, gold, zAxis * (height - 10)).object(), paleGold, "common/glint");
    sparks.startSpeed = 9;
    sparks.startLifetime = 2;
    sparks.startSize = {1, 2.5};

    auto& shooter = pillar.addChild("Shooter", zAxis * height).add<ShootingLight>();
    shooter.object().addChild("End", zAxis * 420);
    shooter.lightPrefab = {"ShootingLight", buildShootingLight};
    shooter.time = 0.9f;
    pillar.add<Lv3PilarLightUp>();
}

/// A great seal of light for the pair to rise past.
void addStation(Object& lift, float z) {
    const auto addPart = [&](Picture picture, float width, Color color, float zOffSet) {
        addSprite(lift, "Station", picture,
                  {.at = {world::centreX, -45, z}, .width = width, .color = color, .blend = Blend::Additive})
            .object()
            .add<Lv3StationLightUp>()
            .zOffSet = zOffSet;
    };
    addPart("city/crest", 34, amber * 0.6f, -60);
    addPart("common/glow", 130, amber * 0.5f, -40);
    addPart("common/ring", 70, gold * 0.45f, -25);
}

/// Two strings of lanterns that wind round one another, and light from the bottom up.
void addLanterns(Object& lift) {
    constexpr float lowest = 2400, spacing = 11;
    // The axis stays at z 0, so a lantern's local z is its height in the lift and can be compared
    // with stageIV.
    Object& axis = lift.addChild("Lanterns", {world::centreX, -30, 0});
    for (const float phi : {0, 2}) {
        for (float z = lowest; z < world::stageIV; z += spacing) {
            Object& lantern = addSprite(axis, "Lantern", "common/glint",
                                        {.at = zAxis * z, .width = 3.6f, .color = gold, .blend = Blend::Additive})
                                  .object();
            // Zero for the lowest lantern, then 11 / 120, about 0.09, more for each one above; a
            // lantern 660 up waits 5.5.
            lantern.add<Lv3FinishedLightUp>().delay = (z - lowest) / 120;
            auto& sway = lantern.add<CosMovement>();
            sway.A = 42;
            sway.w = 0.9f;
            sway.zMod = 0.028f;
            sway.phi = phi;
        }
    }
}

void addFallingLeaves(Object& lift) {
    auto& leaves = attachSparks(lift.addChild("Leaves", {world::centreX, -130, 3150}), gold);
    leaves.object().add<Lv3FinishedParticleEmit>().delay = 3;
    leaves.shape = ParticleSystem::Shape::Box;
    leaves.box = {620, 200, 900};
    leaves.rate = 160;
    leaves.startVelocity = {-4, 0, -7};
    leaves.startLifetime = 6;
    leaves.startSize = {1.2, 3.4};
}

}  // namespace

std::vector<Ref<SpriteRenderer>> addWorldTree(Object& city, Object& dive) {
    Object& holder = addVeiled(city, "WorldTree", {{0, white}}).setLocalPosition({world::centreX, farthest, treeFoot});
    auto& follower = holder.add<DiveFollower>();
    follower.dive = dive;
    // A stride is five dive steps, so the ratio comes to 5: while the dive moves 100, the tree
    // moves 500.
    follower.ratio = stride / world::diveStep;
    follower.nearest = nearest;

    Object& tree = holder.addChild("AxisMundi");
    tree.addChild("Bottom");
    addTreePicture(tree, "tree_0", "city/tree_far", -3, rgb(0xa85468)).material.tintColor = neutralTint(0.3f);
    addTreePicture(tree, "tree_1", "city/tree", -2, white).material.tintColor = {0.9, 0.7, 0.7, 0.36};
    addTreePicture(tree, "tree_2", "city/tree", -1, white).material.tintColor = neutralTint(0.5f);
    addTreePicture(tree, "tree_lit", "city/tree_lit", 0, Color{0.5, 0.44, 0.3, 0.5}, Blend::Additive).material.masked =
        true;
    auto& light = tree.add<AxisMundiSpriteManager>();
    // Halfway between whole strides, so neither switch falls on a resting place: one lies between
    // the first and second, the other between the fourth and fifth.
    light.switchPoint = {1.5f * stride, 4.5f * stride};
    light.fullylitHeight = treeHeight * 0.9f;
    addCreep(tree);

    // A sibling of AxisMundi, so the skirt shares the holder's approach but not what Lv3TreeMove
    // does to the tree object itself.
    Object& skirt = holder.addChild("Skirt");
    Dice dice{70};
    addCloudBank(skirt, {0, 5, 90}, 900, dice, 750);
    for (SpriteRenderer& cloud : skirt.getAllInChildren<SpriteRenderer>()) {
        cloud.color = rgb(0xffd8c0, 0.55f);
        cloud.sortingLayer = SortingLayer::Background;
        cloud.object().add<Lv3BackgroundClear>();
    }
    return skirt.getAllInChildren<SpriteRenderer>();
}

void addLift(Object& city) {
    // Clear until 250 below the gate and full from 150 below, well before the first pillar at 70
    // above.
    Object& lift = addVeiled(city, "Lift", {{0, white}}, {{world::stormGate - 250, 0}, {world::stormGate - 150, 1}});
    Dice dice{71};
    float side = 1;
    for (float z = world::stormGate + 70; z < world::stageIV - 100; z += 85) {
        // Flips before use, so the first pillar stands on the negative side and the rest
        // alternate, 65 to 125 from the centre. addPillar draws its cloud from the same dice, so
        // each pillar takes three draws.
        side = -side;
        addPillar(lift, {world::centreX + side * dice.between(65, 125), dice.between(-85, -40), z}, dice);
    }
    for (float z = world::stormGate + 140; z < world::stageIV; z += 200) addStation(lift, z);
    addLanterns(lift);
    addFallingLeaves(lift);
}

}  // namespace lirrow::city
