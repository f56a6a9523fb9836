/*
 * Puts together the garden scene from the pair's game upward. buildScenery first creates the game,
 * then gathers the camera and the two stars in a Cast, and passes that to the helpers whose
 * objects follow or watch them. Each helper builds one part of the scenery and attaches the
 * components that move it, setting their fields right after adding them. Heights run along z, from
 * the shore near 0 through the gate and the fog to the mountain, and y gives the depth, with
 * negative values behind the play plane.
 */
#include "scenes/scenery/SceneryScene.h"

#include "core/camera/FollowCamera.h"
#include "core/scenery/Arranging.h"
#include "core/scenery/DeveloperAids.h"
#include "core/scenery/Followers.h"
#include "core/scenery/Overlays.h"
#include "core/scenery/SelfRemoval.h"
#include "core/scenery/Turning.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "scenes/World.h"
#include "scenes/kit/Kit.h"
#include "scenes/main/Game.h"

namespace lirrow {
namespace {

// The fog bank lies between fogFrom and fogTo, above the gate. mountainHeight sets the top colour
// of the sky as well as the place of the mountain, so both move together when it changes.
constexpr float gateHeight = 150, fogFrom = 230, fogTo = 380, mountainHeight = 2330;
constexpr Color gold = rgb(0xffd9a0), frost = rgb(0x9fdcff), dusk = rgb(0x5a68b0);
constexpr SortingLayer farAway = SortingLayer::Background;

/// What the scene's followers follow.
struct Cast {
    // These are references, so a Cast can only be made once all three objects exist, and it must
    // not outlive them.
    Object &camera, &starA, &starB;
};

// Glowing looks for the midground. Leaving out the position puts the sprite at its parent's
// origin.
SpriteLook light(float width, Color color, Vec3 at = {}) {
    return {.at = at, .width = width, .color = color, .blend = Blend::Additive, .layer = SortingLayer::Midground};
}

void addHeavens(Object& root, const Cast& cast) {
    // The outer keys are heights and the inner ones run through the gradient at that height, so
    // the night shifts in colour as the pair climbs from 0 past 400 to the mountain.
    addSky(root, {{0, {{0, rgb(0x040c22)}, {0.45, rgb(0x10305c)}, {1, rgb(0x0a0f2e)}}},
                  {400, {{0, rgb(0x1a2558)}, {1, rgb(0x070b22)}}},
                  {mountainHeight, {{0, rgb(0x6a5a92)}, {1, rgb(0x121a48)}}}});
    addBackdrop(root, "Stars", "common/stars", {.depth = 1500, .tileWidth = 2200, .blend = Blend::Additive});
    addBackdrop(root, "Haze", "common/haze",
                {.depth = 700, .tileWidth = 1300, .colorAt = {{0, dusk.withAlpha(0.25f)}}, .drift = {6, 0}});
    auto& moon = addSprite(root, "Moon", "lake/moon", {.at = {-480, -1000, 330}, .width = 330, .layer = farAway});
    // Only the x lock is switched on here, which keeps the moon at a steady place across the view
    // while the pair moves sideways.
    auto& lock = moon.object().add<LockRelativePos>();
    lock.targetTr = cast.camera;
    lock.lockX = true;
    // The glow of a far town, always straight ahead.
    const SpriteLook horizon{.at = {0, -900, 150},
                             .width = 1400,
                             .height = 260,
                             .color = dusk.withAlpha(0.35f),
                             .blend = Blend::Additive,
                             .layer = farAway};
    addSprite(root, "Horizon", "common/glow", horizon).object().add<FollowCamera>();
}

// The clouds climb in steps of 48, from 70 to 70 + 48 * 47 = 2326, just short of the mountain's
// height of 2330. A change of the count or the step moves that upper end. The fixed seed gives the
// same sky on each run.
void addClouds(Object& root) {
    Dice dice{17};
    for (int i = 0; i < 48; ++i) {
        // Braces evaluate their values from left to right, so x is always drawn before y and the
        // layout stays the same on every compiler.
        const Vec3 at{dice.between(-170, 200), dice.between(-110, -50), 70 + 48 * i};
        const SpriteLook look{
            .at = at, .width = 110, .color = dusk.withAlpha(0.6f), .layer = SortingLayer::MidgroundDeep};
        Object& cloud = addSprite(root, "Cloud", format("common/cloud_{}", 1 + i % 3), look).object();
        cloud.add<RandomSize>().randomRange = 0.3f;
        // Even clouds drift and odd ones follow the view by a ratio. A cloud gets one of the two
        // movers and not both, as both would work on the same position.
        if (i % 2 == 0) {
            auto& drift = cloud.add<CloudFloat>();
            drift.leftBound = drift.rightBound = 30;
        } else {
            cloud.add<WarpupBackground>().distanceRatio = 0.3f;
        }
    }
}

// Returns the object because the islands share their look but not their follower, which the caller
// adds. The pivot is 0.3 up the picture, so the lower part hangs below the given point.
Object& addIsland(Object& root, int number, Vec3 at) {
    const SpriteLook look{.at = at, .width = 70, .layer = SortingLayer::MidgroundDeep, .pivot = {0.5, 0.3}};
    return addSprite(root, "Island", format("lake/island_{}", number), look).object();
}

void addShore(Object& root, const Cast& cast) {
    addBackdrop(root, "Water", "lake/water", {.depth = 440, .tileWidth = 400, .tileHeight = 1000, .bandFoot = -500});
    addBackdrop(root, "Mountains", "lake/mountains", {.depth = 420, .tileWidth = 1400, .bandFoot = -175});
    addBackdrop(root, "Forest", "lake/forest", {.depth = 200, .tileWidth = 800, .bandFoot = -50});
    // Three islands stand 310 apart, at x = -440, -130 and 180, with pictures 1 to 3.
    for (int i = 0; i < 3; ++i) addIsland(root, 1 + i, {-440 + 310 * i, -120, 0}).add<SimpleWrapUp>();
    // This nearer island reuses picture 2, and follows the two stars instead of wrapping round.
    addIsland(root, 2, {170, -70, 0}).add<BackGroundFollow>().playerTr = {cast.starA, cast.starB};
    // At y = 12 the reeds stand in front of the play plane, which is why they are blurred and
    // drawn in the foreground.
    for (const float x : {-62.f, 78.f}) {
        const SpriteLook look{.at = {x, 12, -26}, .width = 24, .layer = SortingLayer::Foreground, .pivot = foot};
        addSprite(root, "Reeds", "lake/reeds", look).object().add<SpriteBlur>().blurShader = Rendering::blurred;
    }
}

/// Night closes in on a pair that strays from the garden.
void addEdges(Object& root, const Cast& cast) {
    // The landscape is made first because the cover below needs its object as a reference point.
    auto& landscape = root.addChild("Landscape", {world::centreX, 0, 0}).add<BackgroundBoundary>();
    landscape.followdistant = 300;
    auto& cover =
        addSprite(root, "Cover", "common/white", {.width = 2000, .layer = SortingLayer::Midground, .order = 9})
            .object()
            .add<BlackFadeFollow>();
    cover.myLandscape = landscape.object();
    cover.myCamera = cast.camera;
    cover.boundaryRange = 230;
    const SpriteLook frame{.width = 3, .height = 1.3f, .layer = SortingLayer::Foreground, .order = 9};
    // As a child of the camera the vignette stays fixed to the view. It sits one unit ahead, so a
    // width of 3 is enough.
    attachSprite(cast.camera.addChild("Vignette", {0, 0, 1}), "common/vignette", frame)
        .object()
        .add<VisionFocusScreenshot>();
    root.addChild("Sides").add<ZoomOutAtBoundaryTre>();
}

void addColonnade(Object& root) {
    // The generator is filled in completely before BuildObject is called at the end, since the row
    // is built from these values. The template describes one pillar: an obelisk standing on its
    // foot, with a lamp at its top, 26 up.
    auto& row = root.addChild("Colonnade", {world::centreX, -70, -3}).add<PillarGenerator>();
    row.pillar = Template("Pillar", [](Object& pillar) {
        attachSprite(pillar, "city/obelisk", {.height = 26, .color = rgb(0x6f86c8), .pivot = foot});
        addGlow(pillar, "Lamp", 14, gold.withAlpha(0.7f), {0, 0.1, 26});
    });
    row.number = 5;
    row.interval = 49;
    row.yDifInt = -24;
    row.zDifbase = 0.3f;
    row.zDifAdd = 0;
    row.BuildObject();
}

/// A flat hoop of light.
Object& addHoop(Object& parent, float radius) {
    // A hoop is a mesh and not a sprite, so its sorting layer is set through a
    // MeshRendererLayering. The caller gets the object back to add the spin it wants.
    Object& hoop = parent.addChild("Hoop");
    auto& mesh = hoop.add<MeshRenderer>();
    mesh.mesh = Mesh::ring(radius, 1.1f);
    mesh.material = {.picture = "common/streak", .blend = Blend::Additive, .color = gold.withAlpha(0.7f)};
    hoop.add<MeshRendererLayering>().sortingLayer = Layering::LAYER::MIDGROUND;
    return hoop;
}

/// A spark that circles the orrery and sheds dust; the key P holds the dust still.
void addPlanet(Object& orrery, SpriteRenderer& sun) {
    // The planet sits 17 out from the arm's origin, so turning the arm is enough to carry it
    // round.
    Object& arm = orrery.addChild("Arm").setLocalEuler(facingPlay);
    arm.add<RotateSparkTrail>();
    Object& planet = arm.addChild("Planet", {17, 0, 0});
    // At 50 a second with lives of 2.5 seconds, about 125 grains hang behind the planet at a time.
    auto& dust = attachSparks(planet, frost);
    dust.rate = 50;
    dust.startLifetime = 2.5f;
    dust.startSpeed = 0.5f;
    dust.startSize = {0.6, 1.6};
    planet.add<ParticleLayering>().sortingLayer = Layering::LAYER::MIDGROUND;
    planet.add<ParticleTest>();
    Object& glint = addTurnedSprite(planet, "Glint", "common/glint", light(5, white)).object();
    glint.add<FacingScreen>().Lv4 = true;
    // The glint takes the sun's renderer as its target, so the sun has to be made before the
    // planet.
    glint.add<MappingColor>().target = sun;
}

void addOrrery(Object& root) {
    // The hoops have radii of 9, 11 and 13 and the planet circles at 17, so each moves in a band
    // of its own. The gizmo's size of 17 matches that outer circle and should change with it.
    Object& orrery = root.addChild("Orrery", {world::centreX + 45, -40, 42});
    addSprite(orrery, "Glow", "common/glow", light(70, gold.withAlpha(0.4f)));
    auto& sun = addSprite(orrery, "Sun", "common/glint", light(14, gold));
    sun.object().add<SymbolSpin>();
    addTurnedSprite(orrery, "Whirl", "menus/whirl", light(16, gold.withAlpha(0.35f))).object().add<BlackHole>();
    addHoop(orrery, 9).add<Spinning>().myAxis = Spinning::AXIS::Z;
    addHoop(orrery, 11).add<RotatingXYZ>().speed = 45;
    auto& tumble = addHoop(orrery, 13).add<TitleSpin>();
    tumble.XspinSpeed = 14;
    tumble.YspinSpeed = 22;
    addPlanet(orrery, sun);
    orrery.add<DrawGizmos>().size = 17;
}

/// Sky lanterns that rise out of the garden, dimmed as one.
void addLanterns(Object& root) {
    // One parent holds all the lanterns, so that a single AlphaSetter can reach them.
    Object& lanterns = root.addChild("Lanterns");
    Dice dice{5};
    for (int i = 0; i < 40; ++i) {
        const Vec3 at{dice.between(-130, 160), dice.between(-90, -20), dice.between(0, 260)};
        addSprite(lanterns, "Lantern", "common/glint", light(3, gold, at)).object().add<RandomEuler>().max = 90;
    }
    lanterns.add<TestMaskAnim>();
    auto& dimmer = lanterns.add<AlphaSetter>();
    dimmer.alpha = 0.6f;
    // Called after the loop, when all 40 lanterns are there to be dimmed.
    dimmer.SetAlpha();
}

// A one-shot system whose single burst of 70 waits for the delay. The duration runs 0.1 past it,
// so that the run does not end before the burst: a delay of 2 gives 2.1. The object is returned so
// that the caller can choose how it removes itself.
Object& addFirework(Object& root, Vec3 at, float delay) {
    auto& sparks = attachSparks(root.addChild("Firework", at), gold, "common/glint");
    sparks.loops = false;
    sparks.rate = 0;
    sparks.duration = delay + 0.1f;
    sparks.bursts = {{delay, 70}};
    sparks.startLifetime = 2.5f;
    sparks.startSpeed = 16;
    sparks.drag = 1.2f;
    sparks.startSize = {1, 2.4};
    return sparks.object();
}

// The gate stands at x = 0, so its halves add world::centreX themselves. They are 72 apart and
// each is 95 wide, so they overlap by 23 and leave no gap in the middle while closed.
void addGate(Object& root, const Cast& cast) {
    Object& gate = root.addChild("Gate", {0, -12, gateHeight});
    gate.add<TopLightUnlockMyst>();
    for (const float side : {-1.f, 1.f}) {
        const SpriteLook look{.at = {world::centreX + 36 * side, 0, 0},
                              .width = 95,
                              .layer = SortingLayer::Midground,
                              .mirrored = side < 0};
        auto& half = addSprite(gate, "Half", "speeding/frost_cloud_1", look).object().add<BlackMaskMove>();
        half.playerTr = {cast.starA, cast.starB};
        half.blackMoveSpeed = 5;
    }
}

/// Each star carries a lamp that only the fog's camera sees.
void addFog(Object& root, const Cast& cast) {
    // The layer number has to be the same for the lamps and both camera masks, so it is kept in
    // one constant.
    constexpr int lampLayer = 20;
    for (Object* star : {&cast.starA, &cast.starB}) {
        Object& lamp = addGlow(root, "Fog lamp", 130, white, star->position()).object();
        lamp.layer = lampLayer;
        // The lamp hangs under the root and follows its star through ParentObject, so it starts at
        // the star's position but is not among its children.
        lamp.add<ParentObject>().parent = star;
    }
    const Backdrop& fog = addBackdrop(root, "Fog", "snow/veil",
                                      {.depth = 2,
                                       .tileWidth = 120,
                                       .colorAt = shownBetween(fogFrom, fogTo, 50, rgb(0x8494cc)),
                                       .drift = {2, 0},
                                       .layer = SortingLayer::Foreground});
    // Clears just the lamp bit, so the main camera still draws all its other layers. Without this
    // the two large white glows would show in the ordinary view.
    cast.camera.get<Camera>().cullingMask &= ~layerBit(lampLayer);
    Object& eye = cast.camera.addChild("Fog camera");
    eye.add<Camera>().cullingMask = layerBit(lampLayer);
    // The mask camera works on the fog's own renderer, which is why the backdrop is made before
    // it.
    eye.add<FogMaskCamera>().material = fog.object().get<MeshRenderer>();
    // The box is centred on (230 + 380) / 2 = 305 and is 150 high, so it covers exactly the range
    // of the fog.
    root.addChild("Fog bank", {world::centreX, 0, (fogFrom + fogTo) / 2})
        .setLocalScale({400, 1, fogTo - fogFrom})
        .add<DrawGizmosCube>();
}

void addMountain(Object& root) {
    const SpriteLook look{.at = {world::centreX, -260, mountainHeight - 60}, .width = 900, .layer = farAway};
    addSprite(root, "Mountain", "snow/range_1", look).object().add<BackgroundBoundary>().Mountain = true;
}

}  // namespace

// addPairGame has to run first, since the camera, Char1 and Char2 are looked up under the root
// right after it. The other parts may rely on the Cast from then on.
void buildScenery(Object& root) {
    addPairGame(root).add<TestCharacterManager>();
    const Cast cast{root.getInChildren<Camera>().object(), root.child("Char1"), root.child("Char2")};
    cast.camera.add<SetCameraTransparencyMod>();
    addHeavens(root, cast);
    addClouds(root);
    addShore(root, cast);
    addEdges(root, cast);
    addColonnade(root);
    addOrrery(root);
    addLanterns(root);
    // The two fireworks differ in place, delay and the component that removes them; the second
    // goes off two seconds after the first.
    addFirework(root, {-35, -40, 45}, 2).add<HitSparkSelfDestroy>();
    addFirework(root, {-5, -40, 55}, 4).add<ParticleSelfDestory>();
    addGate(root, cast);
    addFog(root, cast);
    addMountain(root);
    root.addChild("Captions").add<FadingFont>();
}

}  // namespace lirrow
