/*
 * Builds the ending's stonework and its lights: the tower, the station with its beams, and the
 * beacons along the climb. Buildings are pairs of a stone picture and a matching lamp picture laid
 * over it. The tower's lamps carry EndTowerLightUp with a reference to a star's renderer, so the
 * star must be built before the tower and outlive it. addStoreys and addBeacon also serve other
 * scenes, which pass their own star, parent or scale.
 */
#include "chapters/late/ending/EndStation.h"
#include "chapters/late/ending/EndTower.h"
#include "chapters/late/meteors/Staging.h"
#include "core/scenery/Followers.h"
#include "core/scenery/Turning.h"
#include "scenes/ending/Ending.h"

namespace lirrow::ending {
namespace {

// Measures of the pictures, as shares of their width. Each tier is 1.3 times the size of the one above.
constexpr float spireWidth = 24.6f, spireHeight = 48, spireFoot = 0.305f;
// A tier's head is 0.563 of its width, and the next tier begins 1.057 widths lower.
constexpr float tierHead = 0.563f, tierHeight = 1.057f, tierGrowth = 1.3f;
// The pivot lies near the picture's top, so a tier hangs down from its place and overlaps the one
// above a little.
constexpr Vec2 tierPivot{0.5, 0.903};
constexpr int tierCount = 12;

/// A building's lights, just in front of its stone.
SpriteRenderer& addLamps(Object& parent, const std::string& picture, SpriteLook look, float alpha) {
    // The look is passed by value, so these changes do not reach the caller's copy, which still
    // serves for the stone.
    look.color = lampGold.withAlpha(alpha);
    look.blend = Blend::Additive;
    ++look.order;
    return addSprite(parent, "Lamps", picture + "_light", look);
}

/// Its lamps glimmer as the pair flies past, and shine with the star at the top.
void addStorey(Object& tower, const std::string& picture, const SpriteLook& look, SpriteRenderer& centerStar,
               bool wakesInPassing) {
    addSprite(tower, "Stone", picture, look);
    addLamps(tower, picture, look, 0).object().add<EndTowerLightUp>().centerStarRdr = centerStar;
    if (!wakesInPassing) return;
    // This second set of lamps sits under an object of its own, so that its height fade is
    // separate from the glow that follows the star.
    Object& waking = tower.addChild("Waking");
    addLamps(waking, picture, look, 0.45f);
    // The height lies one width below the tier's place, near its foot. The first tier, 13.3 wide
    // and 48 below the top, gives 61.3 below it, so its lamps fade in from 76.3 to 26.3 below the
    // top. The tower must already stand at its final height.
    const float z = tower.z() + look.at.z - look.width;
    waking.add<HeightFade>(Curve::eased({{z - 15, 0}, {z + 35, 1}}));
}

/// A thread of light along the tower's axis, with sparks rising in it.
EndPillarLineBeamState& addBeam(Object& parent, float fromZ, float toZ) {
    // toZ must be greater than fromZ, since the length is used as a width and a spark rate.
    const Vec3 middle{world::centreX, -world::endTowerDepth, (fromZ + toZ) / 2};
    const float length = toZ - fromZ;
    SpriteLook look{.width = length,
                    .height = 3,
                    .color = paleGold,
                    .blend = Blend::Additive,
                    .layer = SortingLayer::MidgroundDeep,
                    .angle = 90};
    // The streak is as wide as the beam is long, and the turn of 90 degrees stands it upright. Its
    // position is set in world space because the two callers pass different parents.
    Object& line = addSprite(parent, "Beam", "common/streak", look).object().setPosition(middle);
    auto& beam = line.add<EndPillarLineBeamState>();
    look.height = 34;
    // The glow is a child of the line, which is already turned, so it needs no angle of its own.
    look.angle = 0;
    look.color = lampGold * 0.45f;
    beam.beamRdrs = {addSprite(line, "Glow", "common/streak", look)};

    auto& sparks = attachSparks(line.addChild("Energy"), paleGold);
    sparks.shape = ParticleSystem::Shape::Box;
    sparks.box = {length, 1, 12};
    // The rate follows the length to keep the density equal in both beams: the lower one is 475
    // long and gets about 59.
    sparks.rate = length / 8;
    sparks.startSize = {1.2, 2.6};
    sparks.startVelocity = {0, 0, 90};
    sparks.stretch = 0.08f;
    beam.energyPar = sparks;
    return beam;
}

void addWing(Object& station, float side) {
    // Side is -1 or 1 and sets the direction of both the offset and the parting. The pivot is at
    // the picture's inner edge, so moving by moveDist takes that edge from 4 to 34 off the axis.
    Object& wing = station.addChild("Wing", {side * 4, 0, 0});
    const SpriteLook look{.height = 130, .layer = SortingLayer::Midground, .pivot = {0, 0.5}, .mirrored = side < 0};
    addSprite(wing, "Stone", "ending/wing", look);
    addLamps(wing, "ending/wing", look, 0.6f);
    auto& parting = wing.add<TransformEndStation>();
    parting.moveDist = {side * 30, 0, 0};
    parting.delay = 0.3f;
}

}  // namespace

SpriteRenderer& addLight(Object& parent, std::string_view name, Picture picture, Vec3 at, float width, Color color) {
    // Because the light is additive, multiplying a colour by a factor below 1 simply dims it.
    return addSprite(parent, name, picture, {.at = at, .width = width, .color = color, .blend = Blend::Additive});
}

SpriteRenderer& addCenterStar(Object& root) {
    // Alpha starts at 0 and is raised by the animations. The halo is a child, so it grows with the
    // star's scale, and its own EndTowerLightUp refers back to the star.
    auto& star = addLight(root, "CenterStar", "ending/sky_star", top, 15, white.withAlpha(0));
    Object& halo = star.object().addChild("Halo");
    addLight(halo, "Glow", "common/glow", {}, 70, lampGold * 0.7f);
    // Only the height is overridden, which squeezes the round glow into a streak 90 wide and 2.2
    // high.
    addLight(halo, "Flare", "common/glow", {}, 90, paleGold * 0.6f).size.y = 2.2f;
    auto& rays = addLight(halo, "Rays", "meteors/rays", {}, 42, paleGold * 0.4f).object().add<Spinning>();
    rays.speed = 2;
    halo.add<EndTowerLightUp>().centerStarRdr = star;
    return star;
}

Object& addStoreys(Object& tower, int tiers, SpriteRenderer& centerStar, bool wakesInPassing) {
    // The picture stands on its foot 48 below the tower's place, so its tip reaches that place.
    Object& spire = tower.addChild("Spire", {0, 0, -spireHeight});
    addStorey(spire, "ending/spire", {.width = spireWidth, .layer = SortingLayer::Midground, .pivot = foot}, centerStar,
              false);

    // The first tier's head matches the spire's foot: 24.6 * 0.305 = 7.5, and 7.5 / 0.563 gives a
    // width of 13.3. The next tier lies at -62.1 and is 17.3 wide, the third at -80.4. Twelve
    // tiers end about 1095 below the top.
    float z = -spireHeight, width = spireWidth * spireFoot / tierHead;
    for (int tier = 0; tier < tiers; ++tier) {
        // Order rises by 2 for each tier, so lower tiers overlap upper ones and the odd number
        // between is free for the lamps.
        const SpriteLook look{.at = {0, 0, z},
                              .width = width,
                              .layer = SortingLayer::Midground,
                              .order = 2 * tier + 2,
                              .pivot = tierPivot};
        addStorey(tower, format("ending/tier_{}", tier % 3 + 1), look, centerStar, wakesInPassing);
        z -= width * tierHeight;
        width *= tierGrowth;
    }
    return spire;
}

void addTower(Object& root, SpriteRenderer& centerStar, bool inGame) {
    Object& tower = root.addChild("Tower", top);
    tower.add<PillarMovingClose>().farY = -world::endTowerDepth;
    addStoreys(tower, tierCount, centerStar, inGame).add<TowerTopGrow>().deltaHeight = 14;
}

Object& addBeacon(Object& parent, Vec3 at, float scale) {
    Object& beacon = parent.addChild("Beacon", at).setLocalScale(scale);
    const SpriteLook body{
        .at = {0, 0, -6}, .width = 14, .layer = SortingLayer::MidgroundDeep, .order = 4, .pivot = {0.5, 0.75}};
    addSprite(beacon, "Body", "ending/beacon", body);
    // The three mast pieces start at one place, 6.9, 5.6 and 4.3 wide, with orders 3, 2 and 1, so
    // they are stacked behind the body's 4.
    for (int length = 1; length <= 3; ++length) {
        const SpriteLook mast{
            .at = {0, 0, -7}, .width = 8.2f - 1.3f * length, .layer = SortingLayer::MidgroundDeep, .order = 4 - length};
        addSprite(beacon, format("Middle{}", length), "ending/mast", mast);
    }
    auto& symbol = addLight(beacon, "TransSymbol", "ending/sky_star", {0, 0, -8.8}, 13, white.withAlpha(0));
    symbol.material.color = lampGold;
    beacon.add<ActiveTransformer>();
    return beacon;
}

void addStation(Object& root) {
    Object& station = root.addChild("EndStation", {world::centreX, -world::endTowerDepth, world::endStation});
    const SpriteLook ring{.width = 110, .layer = SortingLayer::Midground, .order = 2};
    addSprite(station, "Ring", "ending/station", ring);
    addWing(station, -1);
    addWing(station, 1);

    // The station's lamps and glow follow this crystal and not the star on the tower, so the two
    // can light at different times.
    auto& crystal = addLight(station, "Crystal", "ending/crystal", {}, 26, paleGold.withAlpha(0.1f));
    crystal.material.tintColor.a = 1;
    Object& lit = station.addChild("Lit");
    addLamps(lit, "ending/station", ring, 0);
    addLight(lit, "Glow", "common/glow", {}, 300, lampGold);
    lit.add<EndTowerLightUp>().centerStarRdr = crystal;

    Object& pillar = root.addChild("EnergyPillar", {world::centreX, -world::endTowerDepth, 0});
    pillar.add<EndEnergyPillarPositioning>();
    auto& manager = station.add<EndStationManager>();
    manager.crystalTr = crystal.object();
    manager.zAhead = 110;
    manager.upBeamDelay = 1.5f;
    // The beams leave a gap of 25 on either side of the station's centre. The lower one hangs from
    // the pillar object, the upper one from the root.
    manager.downBeamScript = addBeam(pillar, world::endStation - 500, world::endStation - 25);
    manager.upBeamScript = addBeam(root, world::endStation + 25, world::endTowerBottom + 60);
}

/// They line the way to the station, wherever the pair has drifted.
void addClimbBeacons(Object& root) {
    Dice dice{71};
    for (float z = world::endingStart + 280; z < world::endToFade; z += 150) {
        // Depth is drawn once per row, so its five beacons share one repeat distance; at depth 100
        // the spacing is about 173. Jitter of 0.15 keeps them at least 0.7 of a spacing apart, and
        // the height shift of 50 leaves at least 50 between rows.
        const float depth = dice.between(70, 150), spacing = (600 + depth * 8 / 3) / 5;
        for (const float place : {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f}) {
            const Vec3 at{world::centreX + (place + dice.between(-0.15f, 0.15f)) * spacing, -depth,
                          z + dice.between(-50, 50)};
            addBeacon(root, at, dice.between(1.1f, 1.7f)).add<SimpleWrapUp>();
        }
    }
}

}  // namespace lirrow::ending
