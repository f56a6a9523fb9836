#include "chapters/light/lake/StarFields.h"
#include "chapters/light/lake/TreeScenery.h"
#include "core/camera/CameraMarkers.h"
#include "core/scenery/Turning.h"
#include "engine/physics/Collider.h"
#include "scenes/World.h"
#include "scenes/lake/Lake.h"
#include "scenes/lights/Lights.h"

// Chapter I. A great tree is four lengths of trunk, boughs to either side and a round tree for its crown. Each part
// has a light, whose parent is the length of trunk below it, so that light always climbs from the roots.

namespace lirrow::lake {
namespace {

constexpr float treeY = -8;
/// Parts that overlap stand this far apart in depth, which orders them without moving them.
constexpr float ply = 0.02f;

/// Of a mask, whose tint's alpha goes up to 1 and counts double.
constexpr float litOpacity = 0.68f;

// Measures of the pictures
constexpr float trunkFoot = 9, trunkRise = 111, trunkWidth = 29, trunkNarrowing = 0.74f, trunkJoint = 80 / 1440.f;
constexpr int trunkLengths = 4;
constexpr Vec2 boughPivot{48 / 1152.f, 16 / 896.f}, treePivot{0.5, 24 / 1024.f};
constexpr Vec2 boughKnot{592 / 1152.f, 360 / 1152.f};  ///< from the pivot, in widths of the picture
constexpr float treeHeart = 600 / 1024.f;

/// A part of a tree and, as "treeBrightMask", the light that will climb it.
void addWood(Object& part, const std::string& picture, SpriteLook look) {
    look.layer = SortingLayer::Midground;
    addSprite(part, "Wood", picture, look);
    look.at.y += ply;
    look.blend = Blend::Additive;
    Material& mask = addSprite(part, "treeBrightMask", picture + "_light", look).material;
    mask.masked = true;
    mask.alphaPivot = 0;
    mask.color.a = litOpacity;
}

void attachBud(Object& object, float size) {
    attachSprite(object, "lake/bud", {.width = size, .blend = Blend::Additive, .order = 1});
    object.add<Spinning>().speed = 12;
}

Object& addLight(Object& part, Vec3 at, float size) {
    Object& light = part.addChild("TreeActiveStar", at);
    addSprite(light, "Light_Front", "network/halo", {.width = size * 3.2f, .blend = Blend::Additive});
    return light;
}

TreeBranch& addBranchLight(Object& part, Vec3 at, float size, Ref<TreeLamp> below, Object& gate) {
    attachBud(addLight(part, at, size), size);
    auto& light = part.add<TreeBranch>();
    light.parentStarScript = below;
    light.TargetGate = gate;
    return light;
}

TreeBranch& addTrunk(Object& tree, int length, int variant, Ref<TreeLamp> below, Object& gate) {
    const float rise = static_cast<float>(length);
    Object& part = tree.addChild("Trunk", {0, 2 * ply * (rise + 1), trunkFoot + trunkRise * rise});
    addWood(part, format("lake/trunk_{}", variant % 2 + 1),
            {.width = trunkWidth * std::pow(trunkNarrowing, rise),
             .height = trunkRise / (1 - trunkJoint),
             .pivot = {0.5, trunkJoint}});
    auto& light = addBranchLight(part, zAxis * (trunkRise / 2), 7, below, gate);
    light.lightingRange = 13;
    light.refillTime = 1.1f;
    return light;
}

void buildFieldStar(Object& star) {
    const float size = Random::looks.between(1.2f, 3);
    addSprite(star, "Sprite", "common/glint", {.width = size, .color = rgb(0xc4f6ff, 0), .blend = Blend::Additive});
    star.add<LightWhenClose>().ACTIVATE_RANGE = 15;
}

void buildStarDust(Object& dust) {
    auto& sparks = attachSparks(dust, rgb(0x7fd8f5, 0.7f));
    sparks.shape = ParticleSystem::Shape::Disc;
    sparks.startLifetime = 5;
    sparks.startSize = {0.04, 0.1};  // its field scales them by ten
    sparks.sortingLayer = SortingLayer::MidgroundDeep;
}

/// Stars among the leaves that light as the pair brushes them, and a dust of others behind.
void addStarFields(Object& bough, Vec3 centre) {
    const auto addField = [&](Vec3 at, float scale) -> TreeCloudStarGenerator& {
        return bough.addChild("TreeCloud", at)
            .setLocalEuler(facingPlay)
            .setLocalScale(scale)
            .add<TreeCloudStarGenerator>();
    };
    auto& front = addField(centre - yAxis * treeY, 3);
    front.isFront = true;
    front.starPrefab = {"TreeCloudFrontStar", buildFieldStar};
    front.INTENSITY = 3;
    front.object().add<BoxCollider>(Vec3{front.WIDTH + 6, front.HEIGHT + 6, 4});

    auto& back = addField(centre - yAxis * 12, 9);
    back.starPrefab = {"TreeCloudBackStars", buildStarDust};
    back.WIDTH = 11;
    back.HEIGHT = 6;
}

ParticleSystem& addFallingBlossom(Object& part, Vec3 at, float width) {
    auto& blossom = addFireflies(part, at, {width * 0.75f, 10, width * 0.25f}, width / 9);
    blossom.startSpeed = -2.6f;
    blossom.startSize = {0.5, 1.2};
    return blossom;
}

void addBough(Object& tree, float z, float side, float width, int variant, TreeLamp& trunk) {
    Object& part = tree.addChild("Bough", {0, -2 * ply, z});
    addWood(part, format("lake/bough_{}", variant % 3 + 1),
            {.width = width, .pivot = boughPivot, .mirrored = side < 0});
    const Vec3 knot = Vec3{side * boughKnot.x, 0, boughKnot.y} * width;
    auto& light = addBranchLight(part, knot, 10, trunk, trunk.TargetGate);
    light.waitForEngeryTime = 1;
    light.refillTime = 1.5f;
    auto& marker = part.child("TreeActiveStar").add<IntentionWorldtoScreen>();
    marker.range = 27;
    marker.time = 1.5f;
    marker.randomRange = 2;

    const Vec3 leaves = knot + zAxis * (width * 0.2f);
    addFallingBlossom(part, leaves, width).object().add<TreeBranchParticleEmit>().enableThreshold = 0.7f;
    addStarFields(part, leaves);
}

/// A whole round tree on a new child, with a star in its heart.
TreeActiveStar& addRoundTree(Object& parent, std::string_view name, Vec3 at, float width) {
    Object& tree = parent.addChild(name, at);
    const Vec3 heart = zAxis * (treeHeart * width);
    Object& star = tree.addChild("TreeActiveStar", heart);
    const float size = 4 + width / 7;
    attachSprite(star, "lake/bud", {.width = size, .blend = Blend::Additive, .order = 1});
    addLight(star, {}, size);
    addWood(star, "lake/tree", {.at = -heart, .width = width, .pivot = treePivot});
    addFallingBlossom(tree, heart, width);
    addCameraAttractor(star, width * 0.7f, 0.25f).add<TreeStarAttractorManager>();
    auto& light = star.add<TreeActiveStar>();
    star.add<TreeAnswersStar>();
    return light;
}

/// The tree under which star B waits.
void addCentreTree(Object& chapter) {
    constexpr float width = 41;
    auto& star = addRoundTree(chapter, "CentreTree", {world::centreX, -13 - 2 * ply, surface + 0.6f}, width);
    star.lightingRange = 15;
    star.waitForEngeryTime = 0.4f;
    star.refillTimeCurrent = 1.5f;

    Object& tree = star.object().parent();
    SpriteLook mirror{.at = {0, -ply, -0.6}, .width = width, .layer = SortingLayer::Midground, .pivot = {0.5, 1}};
    addSprite(tree, "Reflection", "lake/tree_mirror", mirror);
    mirror.blend = Blend::Additive;
    auto& glow = addSprite(tree, "ReflectedLight", "lake/tree_mirror_light", mirror);
    glow.material.color.a = litOpacity;
    glow.object().add<EmergeCMask>();
}

void addGreatTree(Object& chapter, float x, int seed, Object& gate) {
    Object& tree = chapter.addChild("GreatTree", {x, treeY, 0});
    addSprite(tree, "Roots", "lake/roots",
              {.at = {0, 3 * ply, surface}, .width = 80, .layer = SortingLayer::Midground, .mirrored = seed % 2 == 0});
    std::vector<Ref<TreeLamp>> trunk;
    for (int length = 0; length < trunkLengths; ++length) {
        trunk.emplace_back(addTrunk(tree, length, seed + length, length > 0 ? trunk.back() : nullptr, gate));
    }

    Dice dice(seed);
    const float top = trunkFoot + trunkRise * trunkLengths;
    float side = x < world::centreX ? -1 : 1;  // the lowest bough leaves the middle of the lake open
    int variant = seed;
    for (float z = 20; z < top - 40; z += dice.between(38, 50), side = -side) {
        const float width = lerp(112, 78, z / top) * dice.between(0.9f, 1.08f);
        addBough(tree, z, side, width, variant++, trunk.at(static_cast<int>(z / trunkRise)));
    }

    auto& crown = addRoundTree(tree, "Crown", {0, 12 * ply, top - 5}, 84);
    crown.parentStarScript = trunk.back();
    crown.TargetGate = gate;
    crown.object().add<IntentionWorldtoScreen>().range = 40;
}

/// A bank of darkness behind the trees, which draws back as their lights climb.
void addVeil(Object& chapter) {
    Object& veil = chapter.addChild("BlackMyst", {world::centreX, -60, 120});
    veil.addChild("Bottom");
    for (int i = -2; i <= 2; ++i) {
        addSprite(veil, "Cloud", format("common/cloud_{}", (i + 3) % 3 + 1),
                  {.at = {i * 215, 0, 130 + 16 * (i % 2)},
                   .width = 330,
                   .height = 130,
                   .color = rgb(0x040d24, 0.55f),
                   .layer = SortingLayer::MidgroundDeep});
    }
    veil.add<BlackMystMoveUp>();
}

}  // namespace

void addTrees(Object& chapter, std::span<const Ref<Object>> gates) {
    addCentreTree(chapter);
    for (int i = 0; i < std::ssize(greatTrees); ++i) addGreatTree(chapter, greatTrees[i], i + 1, gates[i]);
    addVeil(chapter);
}

}  // namespace lirrow::lake
