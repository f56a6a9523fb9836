/*
 * Turns each figure into a level of its own: a constellation of joined stars, the lights that
 * belong to them, a hint zone, a pointer and a ceiling of cloud. The constellations are then
 * chained in the order of the span, and the pointer of the first level alone is enabled. GetATr
 * and GetBTr are read while building, so the two stars have to be in the scene beforehand.
 */
#include "scenes/early/Constellations.h"

#include "chapters/light/charged_stars/SymbolStars.h"
#include "chapters/light/checkpoints/HintCollect.h"
#include "core/effects/Shimmers.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "scenes/early/Pieces.h"

namespace lirrow::early {
namespace {

constexpr float levelWidth = 1300;
// With a ceiling at 500 the figure lies at z 448, and 34 behind the plane of flight, since
// negative y leads away from the camera.
constexpr Vec3 belowCeiling{0, -34, -52};

Object& addPuzzleStar(Object& figure, Vec2 place) {
    Object& star = figure.addChild("PuzzleStar", {place.x, 0, place.y});
    attachSprite(star, "network/star", {.width = 20, .blend = Blend::Additive}).material.color.a = 1.5f;
    addSprite(star, "Socket", "common/ring", {.width = 3.4f, .color = amber, .blend = Blend::Additive})
        .object()
        .add<LightSinWave>()
        .w = 2;
    star.add<constellationPuzzleStar>();
    return star;
}

void addBeam(Object& figure, Object& from, Object& to) {
    auto& line = figure.addChild("Beam").add<LineRenderer>();
    line.material = {.picture = "network/line", .blend = Blend::Additive, .color = rgb(0x8fe6ff)};
    line.points = {from.position(), to.position()};
    line.startWidth = line.endWidth = 2;
    line.object().add<beam>().stars = {from, to};
}

void addFloorCloud(Object& checkpoint) {
    Object& floor =
        addCloud(checkpoint, "FloatingCloud", {0, -3, -16}, {{levelWidth, 16}, "common/cloud_1", rgb(0x8fb8f0, 0.3f)});
    auto& puffs = floor.get<ParticleSystem>();
    // addCloud leaves its puffs running and prewarmed; both are turned off so that the floor
    // begins without any, while its collider stays.
    puffs.emitting = puffs.prewarm = false;
}

void addStarSea(Object& checkpoint) {
    auto& sea = attachSparks(checkpoint.addChild("StarSeaRising", {0, -10, -20}), amber, "common/glint");
    sea.emitting = false;
    sea.shape = ParticleSystem::Shape::Box;
    sea.box = {levelWidth / 3, 40, 30};
    sea.rate = 90;
    sea.startLifetime = 6;
    sea.startSpeed = 16;
    sea.speedSpread = 0.7f;
    sea.startSize = {0.6, 1.8};
}

void addCeiling(Object& level, const Figure& figure, Object& constellation) {
    Object& ceiling = level.addChild("Checkpoint", zAxis * figure.ceiling);
    addRainCloud(ceiling, "Cloud_dark_huge", zAxis * 15, {{levelWidth, 24}, "city/storm_cloud_2"})
        .add<ClearDarkCloud>()
        .clearable = false;
    addFloorCloud(ceiling);
    addStarSea(ceiling);
    auto& checkpoint = ceiling.add<constellationCheckpoint>();
    checkpoint.bTr = Utility::GetBTr();
    checkpoint.conTr = constellation;
    checkpoint.isSoftGating = figure.isSoft;
}

wholeConstellationIgnite& addConstellation(Object& root, const Figure& figure) {
    Object& level = root.addChild("ConstellationLevel");
    Object& constellation = level.addChild("Constellation", zAxis * figure.ceiling + belowCeiling);
    Object& lights = level.addChild("Lights");
    const int count = std::ssize(figure.outline);
    // The outline sets the count: `lights` must be at least as long, or at() throws, and places
    // beyond the count are ignored.
    for (int i = 0; i < count; ++i) {
        Object& socket = addPuzzleStar(constellation, figure.outline[i]);
        addWaitingStar<InteractStar>(lights, figure.lights.at(i), amber, socket).object().setLocalScale(1.35f);
    }
    // The beams become children of the constellation too, so they wait until all the stars are in
    // and child(i) is star i. The remainder closes the figure: with five stars, the beam from star
    // 4 goes to star 0.
    for (int i = 0; i < count; ++i)
        addBeam(constellation, constellation.child(i), constellation.child((i + 1) % count));

    Object& zone = level.addChild("FlashHint", zAxis * (constellation.z() - 25));
    zone.add<BoxCollider>(Vec3{levelWidth, 6, 4});
    zone.add<ConstellationFlashHint>();
    addPointer(level, lights);
    addCeiling(level, figure, constellation);

    auto& whole = constellation.add<wholeConstellationIgnite>();
    whole.totalCount = count;
    // It points to itself until addConstellations gives it a successor, so the last one played
    // keeps itself as the next.
    whole.nextCon = constellation;
    return whole;
}

}  // namespace

void addConstellations(Object& root, std::span<const Figure> figures) {
    auto& played = root.addChild("Constellations").add<conLevelManager>().constellations;
    for (const Figure& figure : figures) {
        auto& whole = addConstellation(root, figure);
        whole.isFirstLevel = played.empty();
        if (!whole.isFirstLevel) played.back()->get<wholeConstellationIgnite>().nextCon = whole.object();
        played.emplace_back(whole.object());
    }
    // The pointer hangs beside the constellation, hence the step up to the level. There must be at
    // least one figure, as front() is undefined on an empty list.
    played.front()->parent().child(HintCollect::objectName).get<HintCollect>().setEnabled(true);
}

Object& addPointer(Object& parent, Object& targets) {
    auto& pointer = parent.addChild(HintCollect::objectName).add<HintCollect>();
    pointer.myplayer = Utility::GetATr();
    pointer.starParent = targets;
    pointer.mylens = addSprite(
        pointer.object(), "Lens", "stars/aura",
        {.width = 30, .color = amber.withAlpha(0), .blend = Blend::Additive, .layer = SortingLayer::Foreground});
    pointer.setEnabled(false);
    return pointer.object();
}

void addFloatingFloor(Object& root, float z) {
    Object& checkpoint = root.addChild("FloatingCheckPoint", zAxis * z);
    addFloorCloud(checkpoint);
    checkpoint.add<FloatingCheckPoint>().bTr = Utility::GetBTr();
}

}  // namespace lirrow::early
