#include "chapters/light/charged_stars/FallenStars.h"
#include "chapters/light/lake/StarFields.h"
#include "chapters/light/network/Lines.h"
#include "chapters/light/network/MistGates.h"
#include "chapters/light/network/NodeScenery.h"
#include "core/Utility.h"
#include "core/camera/CameraMarkers.h"
#include "core/pair/IntentionTarget.h"
#include "core/scenery/Turning.h"
#include "engine/render/LineRenderer.h"
#include "scenes/World.h"
#include "scenes/lake/Lake.h"
#include "scenes/lights/Lights.h"

// Chapter II's network: streams from the four gates that meet, a braid, a wide web, a gap over which only a carried
// star brings the light, an avenue under falling stars, and a ring below the top.

namespace lirrow::lake {
namespace {

/// At this scale nodes link within 64 of each other, and shelter within 32.
constexpr float nodeScale = 0.8f;
constexpr Color gift = rgb(0xffb040), danger = rgb(0xff3424);

/// A row of nodes: its height, and their distances from the middle.
struct Row {
    float z;
    std::vector<float> xs;
};

const std::vector<Row>& rowsBelowGap() {
    static const std::vector<Row> rows = {
        // The streams
        {615, {-268, -124, -84, 82, 126, 270}},
        {657, {-240, -140, -100, -62, 58, 104, 146, 242}},
        {699, {-214, -128, -76, -38, 40, 84, 126, 210}},
        {741, {-182, -140, -96, -50, 20, 62, 144, 180}},
        {783, {-154, -112, -70, -22, 42, 110, 150}},
        {825, {-124, -82, -40, 8, 70, 118}},
        {867, {-92, -52, -12, 38, 88}},
        {909, {-60, -20, 18, 58}},
        {951, {-30, 4, 32}},
        {990, {-2}},
        // The braid, whose nodes play the theme
        {1022, {20}},
        {1054, {-14, 36}},
        {1086, {10}},
        {1118, {-30, 18}},
        {1150, {-8}},
        {1182, {14}},
        // The web
        {1220, {-16, 28}},
        {1258, {-44, 2, 50}},
        {1296, {-70, -22, 26, 74}},
        {1334, {-94, -46, 4, 50, 98}},
        {1372, {-72, -26, 24, 70}},
        {1410, {-48, 0, 46}},
        {1448, {-22, 22}},
        {1486, {0}},
        {1526, {0}},
    };
    return rows;
}

constexpr Vec3 beyondGap{world::centreX, 0, 1604};

const std::vector<Row>& rowsAboveGap() {
    static const std::vector<Row> rows = {
        // The avenue
        {1644, {-24, 26}},
        {1686, {-44, 42}},
        {1728, {-26, 24}},
        {1766, {0}},
        // The ring. Its last shelter ends well below the top, so that nobody flies past that.
        {1796, {-34, 34}},
        {1838, {-48, 0, 48}},
        {1880, {-30, 30}},
    };
    return rows;
}

Picture litMistAt(float z) {
    return z < 1000 ? "network/mist_teal" : z < 1550 ? "network/mist_blue" : "network/mist_violet";
}

void shineWith(SpriteRenderer& sprite, std::vector<Ref<LightNode>> nodes, float asleep, float waiting, float lit) {
    sprite.color.a = asleep;
    auto& shine = sprite.object().add<ShineWithNodes>();
    shine.nodes = std::move(nodes);
    shine.asleep = asleep;
    shine.waiting = waiting;
    shine.lit = lit;
}

/// Small stars round a node, which glow as the pair passes.
void addSatellites(Object& chapter, Vec3 node, Dice& dice) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 at = node + Vec3{dice.between(-26, 26), 0, dice.between(-20, 20)};
        Object& star =
            addSprite(
                chapter, "Satellite", "common/glint",
                {.at = at, .width = dice.between(1.4f, 3), .color = firefly.withAlpha(0.1f), .blend = Blend::Additive})
                .object();
        auto& glow = star.add<SelfLightWhenClose>();
        glow.ACTIVATE_RANGE = 18;
        glow.ALPHA_BASE = 0.22f;
        star.add<RandomizeYPos>().range = 9;
    }
}

void addRows(Object& chapter, const std::vector<Row>& rows) {
    Dice dice(rows.size());
    for (const auto& [z, xs] : rows) {
        for (const float x : xs) {
            const Vec3 at{world::centreX + x, 0, z + dice.between(-4, 4)};
            addLightNode(chapter, at, nodeScale, litMistAt(z));
            addSatellites(chapter, at, dice);
        }
    }
}

/// A great node: it has a turning seal, and calls the camera and star B from afar.
LightStar& addGreatNode(Object& chapter, Vec3 at, float scale, float call) {
    auto& light = addLightNode(chapter, at, scale, litMistAt(at.z));
    Object& node = light.object();
    auto& seal = addSprite(node, "Seal", "network/seal", {.width = 26, .blend = Blend::Additive, .order = -2});
    seal.object().add<Spinning>().speed = -4;
    shineWith(seal, {light}, 0.14f, 0.5f, 0.95f);
    auto& lure = node.get<IntentionTarget>();
    lure.range = call;
    lure.time = 4;
    addCameraAttractor(node, call + 30, 0.35f).add<TreeSymbolAttractorManager>();
    return light;
}

void buildGroundLine(Object& line) {
    auto& beam = line.add<LineRenderer>();
    beam.material = {.picture = "network/line", .blend = Blend::Additive};
    beam.inWorldSpace = false;
    beam.points = {zAxis * 0.3f, zAxis * 0.5f};
    beam.startWidth = beam.endWidth = 2.4f;
    beam.startColor = firefly.withAlpha(0);
    beam.endColor = firefly.withAlpha(0.45f);

    // Only near the gate: sparks on the whole way up would use up their pool.
    Object& flow = line.addChild("Flow", zAxis * 0.44f);
    flow.addChild("top", zAxis * 0.06f);
    flow.addChild("bottom", zAxis * -0.05f);
    flow.add<GroundLineEnergyFlow>().energyFlowTime = 5;
}

Object& addGate(Object& chapter, float x) {
    auto& light = addGreatNode(chapter, {x, 0, world::gateLights}, 1.5f, 70);
    light.isBottom = true;
    Object& gate = light.object();
    gate.add<AudioSource>("sounds/gate_wake");
    gate.add<GateLineToEarth>().linePrefab = {"GroundLine", [&chapter](Object& line) {
                                                  buildGroundLine(line);
                                                  line.setParent(chapter);
                                              }};
    return gate;
}

void addGap(Object& chapter) {
    Object& farSide = addGreatNode(chapter, beyondGap, nodeScale, 30).object();
    for (const Vec2 place : {Vec2{-13, 1466}, Vec2{12, 1468}, Vec2{-4, 1502}, Vec2{5, 1512}}) {
        auto& star = addChargedStar<FallenStarRecharge>(chapter, {world::centreX + place.x, 0, place.y}, gift, farSide);
        auto& lure = star.object().add<IntentionTarget>();
        lure.range = 14;
        lure.speed = 13;
        lure.time = 1;
    }
}

void addFallingStars(Object& chapter, Range heights, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 at{world::centreX + (i % 2 == 0 ? -28 : 28), 0, heights.min + 110 + 45 * i};
        auto& star = addChargedStar<FallenStarRecharge>(chapter, at, danger);
        dressAsFalling(star);
        star.object().add<StaysBetweenHeights>().heights = heights;
    }
}

/// A creature deep in the mist, which shows itself when the nodes before it are lit.
void addFigure(Object& chapter, Picture picture, Vec3 at, float width, Color color) {
    std::vector<Ref<LightNode>> nodes;
    for (const auto node : chapter.getAllInChildren<LightNode>()) {
        if (std::abs(node->object().z() - (at.z - 110)) < 25) nodes.push_back(node);
    }
    auto& figure = addSprite(chapter, "Figure", picture,
                             {.at = at,
                              .width = width,
                              .color = color,
                              .blend = Blend::Additive,
                              .layer = SortingLayer::MidgroundDeep,
                              .order = 1});
    shineWith(figure, nodes, 0.08f, 0.3f, 1);
}

/// The gate itself, and the heavy clouds round the top that dissolve when that is lit.
Object& addMist(Object& chapter, Object& top) {
    Object& mist = chapter.addChild("Myst1", {world::centreX, 0, world::mistStart});
    mist.addChild("Bottom");
    mist.add<BlackGating>();

    Object& shroud = chapter.addChild("TopMyst", top.position());
    shroud.addChild("Bottom", zAxis * 20);
    Object& mask = shroud.addChild("BlackMask");
    for (int i = 0; i < 6; ++i) {
        addSprite(mask, "Cloud", format("common/cloud_{}", i % 3 + 1),
                  {.at = {70 * (i % 3 - 1), -20, 25 + 45 * (i / 3)},
                   .width = 230,
                   .color = rgb(0x04030f, 0.85f),
                   .layer = SortingLayer::Background});
    }
    auto& dissolving = shroud.add<blackMyst>();
    dissolving.bTr = Utility::GetBTr();
    dissolving.topLight = top;
    return mist;
}

}  // namespace

Network addNetwork(Object& chapter) {
    Network network;
    for (const float x : greatTrees) network.gates.emplace_back(addGate(chapter, x));
    addRows(chapter, rowsBelowGap());
    addGap(chapter);
    addRows(chapter, rowsAboveGap());

    auto& top = addGreatNode(chapter, {world::centreX, 0, world::topLight}, 2, 60);
    top.isTop = true;
    network.top = top.object();
    network.mist = addMist(chapter, top.object());
    top.object().add<ActivateCheckPoint1>().blackMystTr = network.mist;
    top.object().add<Level3ZoomIn>();

    addFallingStars(chapter, {1190, 1470}, 2);
    addFallingStars(chapter, {1570, 1890}, 3);
    addFigure(chapter, "network/whale", {15, -130, 880}, 270, rgb(0x4fd0e8));
    addFigure(chapter, "network/crane", {-10, -130, 1130}, 270, rgb(0x7fc0ff));
    addFigure(chapter, "network/stag", {30, -130, 1390}, 270, rgb(0x6fa8ff));
    addFigure(chapter, "network/moth", {15, -130, 1760}, 260, rgb(0xa890ff));
    return network;
}

}  // namespace lirrow::lake
