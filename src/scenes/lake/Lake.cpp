/*
 * Assembles the sky and both lake chapters under one root. The network is built before the lake
 * because the trees need its gates, and its mist and lights are handed back for chapter starts.
 * The firefly and breathing helpers at the end build on the general ones in the kit.
 */
#include "scenes/lake/Lake.h"

#include "core/camera/CameraMarkers.h"
#include "core/pool/AutoDisable.h"
#include "core/scenery/Followers.h"
#include "scenes/World.h"

namespace lirrow {
namespace {

void addSkyColors(Object& root) {
    const auto sky = [](std::uint32_t low, std::uint32_t middle, std::uint32_t high) {
        return Gradient{{0, rgb(low)}, {0.5, rgb(middle)}, {1, rgb(high)}};
    };
    // Keys are written from low to high, which holds while `world::stageII` lies between 260 and
    // 720 and `world::lv2ToLv3` above 1850.
    addSky(root, {{0, sky(0x0b3560, 0x0b3560, 0x040c28)},
                  {260, sky(0x0e4470, 0x0a2c58, 0x061438)},
                  {world::stageII, sky(0x0b3560, 0x071d44, 0x030a20)},
                  {720, sky(0x04142e, 0x030c20, 0x020612)},
                  {1000, sky(0x061238, 0x040a26, 0x020514)},
                  {1300, sky(0x0c0c3c, 0x07072a, 0x040418)},
                  {1600, sky(0x1a0c44, 0x100832, 0x08051e)},
                  {1850, sky(0x3a1450, 0x200c3c, 0x100826)},
                  {world::lv2ToLv3, sky(0x7a3460, 0x3e1a4e, 0x22103e)}});
}

/// Scenery that is taken apart so many seconds after the pair has reached the city.
Object& addChapter(Object& root, std::string_view name, float delay) {
    Object& chapter = root.addChild(name);
    auto& removal = chapter.add<AutoDisable>();
    removal.disableStage = CharacterManager::STAGE::III;
    removal.delay = delay;
    return chapter;
}

/// The camera hangs back at the lake's two ends, and pulls away to show that there is no more.
void addEnds(Object& chapter) {
    Object& walls = chapter.addChild("Lv1Repulsors");
    const auto addWall = [&](std::string_view name, float x, float facing) {
        walls.addChild(name, xAxis * x).setLocalEuler(yAxis * facing).setTag(CameraRepulsor::tag).add<CameraRepulsor>();
    };
    // Each wall stands 10 inside its end of the lake, and the two are turned opposite ways.
    addWall("CameraRepulsor_left", world::lakeLeft + 10, 90);
    addWall("CameraRepulsor_right", world::lakeRight - 10, -90);
    walls.add<Lv1RepulsorManager>();
    walls.add<ZoomOutAtBoundaryTre>();
}

}  // namespace

LakeParts addLakeChapters(Object& root) {
    addSkyColors(root);
    Object& second = addChapter(root, "Level_2_Network", 30);
    const lake::Network network = lake::addNetwork(second);
    lake::addDarkness(second);

    Object& first = addChapter(root, "Level_1_Lake", 1);
    lake::addNight(first);
    lake::addWater(first);
    lake::addIslands(first);
    // The gates go over as a span into the local `network`, which is gone once this function
    // returns; copy the Refs to keep them.
    lake::addTrees(first, network.gates);
    addEnds(first);
    // Gates follow the order of `greatTrees`, so index 1 is the one at x -88.
    return {network.mist, network.gates.at(1), network.top};
}

// Fills in what `attachSparks` leaves open. The result can still be changed: `addDust` passes rate
// 0, then sets its own colour and speed.
ParticleSystem& lake::addFireflies(Object& parent, Vec3 at, Vec3 box, float rate) {
    auto& sparks = attachSparks(parent.addChild("Fireflies", at), firefly);
    sparks.shape = ParticleSystem::Shape::Box;
    sparks.box = box;
    sparks.rate = rate;
    sparks.startLifetime = 6;
    sparks.lifetimeSpread = sparks.alphaSpread = 0.6f;
    sparks.startSpeed = 1.4f;
    sparks.speedSpread = 0.9f;
    sparks.acceleration = {0.12, 0, 0};
    sparks.startSize = {0.35, 1};
    return sparks;
}

// The sprite's present alpha becomes the peak, so set it first: 0.7 with `least` 0.5 falls to
// 0.35. The animation holds a reference to the sprite, so don't remove the renderer while its
// object lives on.
void lake::breathe(SpriteRenderer& sprite, float period, float least) {
    lirrow::breathe(sprite.object(), period, sprite.color.a, least, [&sprite](float alpha) { sprite.color.a = alpha; });
}

}  // namespace lirrow
