/*
 * Raises the line of pillars beside the climb, with their lamps, ice, avalanches and the beams
 * that link them. addPillars builds three ice pillars, hands them to one manager in climbing
 * order, and then places the way in, the way stations, the station and the far pillars, partly
 * from the crystals' positions. A pillar's object stands at its crystal, so heights within it are
 * measured from there, and numbered layers settle what lies in front. The builders mostly attach
 * components and fill in their references; the lighting and falling are left to those components.
 * attachAvalancheSnow also serves the older snow level.
 */
#include "chapters/late/snow/pillars/Avalanche.h"
#include "chapters/late/snow/pillars/PillarLights.h"
#include "chapters/late/snow/stars/Station.h"
#include "chapters/light/city/Finish.h"
#include "core/effects/ShootingLight.h"
#include "scenes/snow/Snow.h"

namespace lirrow::snow {
namespace {

// Landscape.cpp has its own constant of this name with the value Background. Both sit in unnamed
// namespaces, so neither affects the other.
constexpr SortingLayer far = SortingLayer::MidgroundDeep;

/// A pillar's pictures are so tall, and its object stands where its crystal does.
constexpr float pillarHeight = 450, pillarWidth = pillarHeight / 4, crystalBelowTop = 27;
// 27 of 450 puts the pivot at 0.94 of the height, so a picture reaches 27 above the object and 423
// below it.
constexpr Vec2 atCrystal{0.5, 1 - crystalBelowTop / pillarHeight};
constexpr float footBelowCrystal = pillarHeight - crystalBelowTop;

/// The layers of a pillar lie a hair apart, the higher number in front.
constexpr Vec3 layerOf(int number, float z = 0) { return {0, 0.05f * static_cast<float>(number), z}; }

// Additive light only brightens what is behind it, so a dark colour gives a faint glow, and an
// alpha of 0 leaves it unlit until a component raises it.
SpriteRenderer& addLight(Object& parent, std::string_view name, Picture picture, Vec3 at, float width, Color color) {
    return addSprite(parent, name, picture,
                     {.at = at, .width = width, .color = color, .blend = Blend::Additive, .layer = far});
}

// Stone, windows and ice all get the same height and pivot, which keeps the pictures in register.
// Only the layer number separates them.
SpriteRenderer& addPillarLayer(Object& pillar, std::string_view name, Picture picture, int layer, Color color) {
    return addSprite(pillar, name, picture,
                     {.at = layerOf(layer), .height = pillarHeight, .color = color, .layer = far, .pivot = atCrystal});
}

SpriteRenderer& addCrystal(Object& parent, std::string_view name, Vec3 at, float height) {
    return addSprite(parent, name, "snow/gem", {.at = at, .height = height, .layer = far});
}

/// An upright band of light that thins out toward both ends. It reaches up from its object.
SpriteRenderer& addRay(Object& parent, std::string_view name, Vec3 at, float length, float width, Color color) {
    // The picture runs along x, so its width carries the ray's length. The pivot at its left end
    // and the quarter turn make it rise from the object.
    return addSprite(parent, name, "snow/ray",
                     {.at = at,
                      .width = length,
                      .height = width,
                      .color = color,
                      .blend = Blend::Additive,
                      .layer = far,
                      .angle = -90,
                      .pivot = {0, 0.5}});
}

// The ray is 24 long and starts 12 below, so the light is centred on the object that flies.
Template shootingLight(std::string name) {
    return {std::move(name), [](Object& light) {
                addRay(light, "sprite", {0, 0, -12}, 24, 5, paleGold);
                light.add<ShootingLightFlying>();
            }};
}

/// An unturned child from which lights can fly up so far.
Object& addLaunchPad(Object& parent, Vec3 at, float length) {
    // A beam's own object is turned by addRay. Clearing the rotation here keeps "End" straight
    // above the pad instead of off to the side.
    Object& pad = parent.addChild("Shooter", at).setRotation({});
    pad.addChild("End", zAxis * length);
    return pad;
}

// Both rays start with alpha 0, so the beam is invisible until it is lit. The returned component
// sits on the line's object, and callers add further components there.
EndPillarLineBeamState& addBeam(Object& parent, Vec3 from, float length) {
    Object& line = addRay(parent, "Beam", from, length, 3.5f, paleGold.withAlpha(0)).object();
    auto& beam = line.add<EndPillarLineBeamState>();
    // The glow is a sibling of the line, not its child, so it is not turned twice.
    beam.beamRdrs = {addRay(parent, "Beam glow", from, length, 34, rgb(0xa8622a, 0))};

    Object& pad = addLaunchPad(line, {}, length);
    pad.add<ShootingLight>().lightPrefab = shootingLight("Beam light");
    // The sparks fill a box over the middle 80 percent of the beam, leaving a tenth bare at each
    // end. The rate grows with the length, so long and short beams look equally dense: a beam of
    // 460 gets a box 368 tall and about 77 sparks a second.
    auto& energy = attachSparks(pad.addChild("Energy", zAxis * length / 2), paleGold);
    energy.sortingLayer = far;
    energy.shape = ParticleSystem::Shape::Box;
    energy.box = {12, 2, length * 0.8f};
    energy.rate = length / 6;
    energy.startLifetime = 3;
    energy.startSpeed = 16;
    energy.speedSpread = 0.7f;
    energy.startSize = {1, 2.6};
    beam.energyPar = energy;
    return beam;
}

// The layers run from the back light at -1 to the front light at 4. The shadow is the stone's
// picture again in a darker tint, laid over it, with the lit windows in front of both.
void addLamps(Object& pillar) {
    auto& lamps = pillar.add<SnowTopLightUp>();
    lamps.backLightRdr = addLight(pillar, "Back light", "common/glow", layerOf(-1, -150), 420, rgb(0x8a5228));
    addPillarLayer(pillar, "Stone", "snow/pillar", 0, white);
    lamps.mainDarkRdr = addPillarLayer(pillar, "Shadow", "snow/pillar", 1, rgb(0x8896b4));
    lamps.mainLitRdr = addPillarLayer(pillar, "Windows", "snow/pillar_lights", 2, white);
    lamps.crystalRdr = addCrystal(pillar, "Crystal", layerOf(3), 30);
    lamps.frontLightRdr = addLight(pillar, "Front light", "common/glow", layerOf(4), 110, rgb(0x9a642c));
}

void addLooseIce(Object& pillar, Dice& dice) {
    for (int i = 0; i < 26; ++i) {
        // The pillar widens toward its foot, so the spread grows with the drop: about 14 to either
        // side near the crystal and 37 at the lowest shards. At 0.4 toward the viewer, the shards
        // lie in front of the ice on layer 5, which is at 0.25.
        const float down = dice.between(0.03f, 0.8f), girth = pillarWidth * (0.12f + 0.26f * down);
        auto& shard = addSprite(pillar, "Loose ice", format("snow/shard_{}", i % 3 + 1),
                                {.at = {dice.between(-girth, girth), 0.4f, -down * pillarHeight},
                                 .width = dice.between(7, 15),
                                 .color = rgb(0xd0dcec),
                                 .layer = far,
                                 .angle = dice.between(-12, 12)});
        auto& fall = shard.object().add<AvalancheIceFall>();
        fall.rSpSet = dice.between(-40, 40);
        // The value grows down the pillar, from 0.27 for the highest possible shard to 7.2 for the
        // lowest.
        fall.delayExtra = down * 9;
    }
}

void addIce(Object& pillar, Dice& dice, Color tint) {
    auto& ice = addPillarLayer(pillar, "Ice", "snow/pillar_ice", 5, tint);
    ice.material.masked = true;
    addLooseIce(pillar, dice);

    // The body starts 15 above the crystal, which is 12 below the pillar's top, and far enough
    // forward to clear every layer.
    Object& body = pillar.addChild("Avalanche", {0, 3, crystalBelowTop - 12});
    attachAvalancheSnow(body, pillarWidth * 0.72f);
    auto& avalanche = body.add<AvalancheBreakDown>();
    avalanche.iceSpriteTr = {ice.object()};
    avalanche.iceSpriteHeight = {pillarHeight};

    addLight(pillar, "Foot crystal", "common/glow", layerOf(6, -footBelowCrystal), 70, iceBlue)
        .object()
        .add<BottomCrystal>();
}

AvalancheManager& addIcePillar(Object& parent, Dice& dice, Vec3 crystalAt, Color iceTint) {
    Object& pillar = parent.addChild("Ice pillar", crystalAt);
    auto& manager = pillar.add<AvalancheManager>();
    addLamps(pillar);
    addIce(pillar, dice, iceTint);
    manager.haloRdr = addLight(pillar, "Halo", "common/ring", layerOf(-2), 95, rgb(0x9a7040));
    manager.downPillarDelay = 2;
    // The lower beam runs from 753 to 293 below the crystal, ending 130 above the foot. The upper
    // one runs from 90 below to 470 above. Both lie behind the stone, which hides the gap between
    // them.
    manager.downPillarScript = addBeam(pillar, layerOf(-3, -footBelowCrystal - 330), 460);
    manager.upPillarScript = addBeam(pillar, layerOf(-3, -90), 560);
    return manager;
}

/// An avalanche starts 200 below its mark; this one starts it as the pillar's top comes well into view.
Object& addAvalancheMark(Object& parent, const AvalancheManager& pillar) {
    // The mark is 115 above the crystal, so the avalanche starts when the pair is 85 below the
    // crystal. For the bottom pillar at 8930 that is 8845.
    return parent.addChild("Avalanche mark", pillar.object().position() + zAxis * 115);
}

// It starts with alpha 0, so nothing shows until its component lights it.
void addWayStation(Object& parent, std::string_view name, Vec3 at) {
    addLight(parent, name, "common/glow", at, 150, paleGold.withAlpha(0)).object().add<IcePillarStationShine>();
}

// Everything here is centred on the top pillar's crystal, and layer 7 puts it in front of that
// pillar's lamps and ice.
void addStation(Object& topPillar) {
    Object& station = topPillar.addChild("Station", layerOf(7));
    station.addChild("StationTarget_Top");
    addLight(station, "top_crystal", "common/glow", {}, 90, amber);
    addLight(station, "B_light", "common/glow", {}, 120, amber);
    addLight(station, "Stationcover", "common/ring", {}, 60, amber);
    station.add<SnowStationManager>();
}

/// The light of the world tree ends here, and a new line leads on to the first pillar.
void addWayIn(Object& pillars, Vec3 firstCrystal) {
    Object& old =
        addRay(pillars, "Last of the tree's light", beside(0, 7500, 150), 700, 30, amber.withAlpha(0)).object();
    old.add<Lv3FinishedLightUp>();
    old.add<PillarFade>();

    constexpr float length = 620;
    const Vec3 foot = firstCrystal - zAxis * footBelowCrystal;
    // The beam ends 60 above the foot, behind the pillar: with the foot at 8507 it runs from 7947
    // to 8567. The launch pad below starts higher, at 8267, but its end is at 8567 too.
    addBeam(pillars, foot + layerOf(-4, 60 - length), length).object().add<FirstBeamBackgrounOpen>();
    Object& pad = addLaunchPad(pillars, foot - zAxis * 240, 300);
    pad.add<SnowLevelLightShooter>().lightPrefab = shootingLight("shootinglight");
    addLight(pillars, "Foot light", "common/glow", foot, 60, amber.withAlpha(0.5f))
        .object()
        .add<SnowPillarBottomLight>();
}

/// A pillar of the quiet snow: free of ice, and lit faintly once the blizzard is over.
Object& addFarPillar(Object& pillars, Vec3 crystalAt, float delay) {
    Object& pillar = pillars.addChild("Far pillar", crystalAt);
    addPillarLayer(pillar, "Stone", "snow/pillar", 0, rgb(0x9fb2dc));
    // The window picture is laid on twice because additive layers add up, which makes the panes
    // brighter. The blend has to be set here since addPillarLayer does not ask for an additive
    // one. The crystal is left out of the loop and so gets no delayed lighting.
    for (SpriteRenderer* light : {&addPillarLayer(pillar, "Windows", "snow/pillar_lights", 1, white),
                                  &addPillarLayer(pillar, "Window glow", "snow/pillar_lights", 2, white),
                                  &addLight(pillar, "Glow", "common/glow", layerOf(4), 170, amber)}) {
        light->material.blend = Blend::Additive;
        light->object().add<Level5FinishedLightUp>().delay = delay;
    }
    addCrystal(pillar, "Crystal", layerOf(3), 30);
    return pillar;
}

/// The last pillar, which answers when the pair leaves the snow.
void addWayOut(Object& pillars) {
    // The beam shares the last pillar's offset and lies one unit deeper, so it passes behind it.
    // The delays of 20, 30 and 40 light the three far pillars one after another.
    addBeam(pillars, beside(-60, world::snowPillarTop + 220, 150), 900).object().add<lv6FirstLineLitUp>();
    addFarPillar(pillars, beside(-370, 10780, 380), 20);
    addFarPillar(pillars, beside(190, 11200, 230), 30);

    Object& last = addFarPillar(pillars, beside(-60, world::stageVI + 20, 149), 40);
    Object& aura = last.addChild("Aura", layerOf(-1, -190)).setLocalEuler(facingPlay);
    // The aura is turned, so the ray hangs from an unturned child to stay upright. Starting 330
    // below with a length of 660, it is centred on the aura.
    addRay(aura.addChild().setRotation({}), "Ray", -zAxis * 330, 660, 170, rgb(0x24386a));
    aura.add<SnowLevelPillarManager>();
    addLight(last, "Beacon", "common/glow", layerOf(5), 130, amber).object().add<Lv5StationLightUp>();

    auto& sparks = attachSparks(last.addChild("Sparks", layerOf(6)), paleGold);
    sparks.sortingLayer = far;
    sparks.rate = 22;
    sparks.startLifetime = 5;
    sparks.startSpeed = 14;
    sparks.startSize = {1.2, 3};
    sparks.object().add<Lv5FinishedEmit>();
}

// The sparks' settings are overridden here: alpha blending lets the snow cover what is behind it
// instead of brightening it, and the Midground layer takes it out of the pillars' own layer. Each
// puff grows from 0.55 to 1.3 times its starting size.
ParticleSystem& attachPowder(Object& object, float width, Range size, float lifetime, float alpha) {
    auto& powder = attachSparks(object, rgb(0xe6f0fc, alpha), "snow/powder");
    powder.material.blend = Blend::Alpha;
    powder.sortingLayer = SortingLayer::Midground;
    powder.shape = ParticleSystem::Shape::Disc;
    powder.radius = width / 2;
    powder.startLifetime = lifetime;
    powder.startSize = size;
    powder.startAngle = {0, 360};
    powder.spin = {-30, 30};
    powder.sizeOverLife = {{0, 0.55f}, {1, 1.3f}};
    return powder;
}

}  // namespace

// The front falls ever faster, about 100 units over its 2.4 seconds, while the smoke gets no
// downward push and is slowed by drag, so it lingers as a faint, wider cloud. Puff sizes follow
// the width: at 80 the front's are 32 to 68.
void attachAvalancheSnow(Object& body, float width) {
    auto& front = attachPowder(body, width, {width * 0.4f, width * 0.85f}, 2.4f, 1);
    front.startSpeed = 7;
    front.startVelocity = {0, 0, -16};
    front.acceleration = {0, 0, -22};

    auto& smoke = attachPowder(body.addChild("Smoke"), width * 1.2f, {width * 0.7f, width * 1.2f}, 3, 0.3f);
    smoke.startSpeed = 15;
    smoke.drag = 0.4f;
}

void addPillars(Object& root) {
    // World positions are passed as child positions from here on, which holds only while this
    // object stays at the origin.
    Object& pillars = root.addChild("Pillars");
    // One dice runs through all three pillars in turn, so an extra draw for one changes the loose
    // ice of those built after it.
    Dice dice{52};
    auto& bottom = addIcePillar(pillars, dice, beside(-75, 8930, 150), white);
    auto& middle = addIcePillar(pillars, dice, beside(85, 9570, 150), white);
    auto& top = addIcePillar(pillars, dice, beside(0, world::snowStation, 70), rgb(0xa4aebe));
    auto& manager = pillars.add<SnowPillarManager>();
    // The order is from the lowest pillar to the highest. Only the first two get an avalanche
    // mark.
    manager.avaMangers = {bottom, middle, top};
    manager.bottomAvaTr = addAvalancheMark(pillars, bottom);
    manager.midAvaTr = addAvalancheMark(pillars, middle);

    addWayIn(pillars, bottom.object().position());
    // The names do not match the pillars they stand at: the first light is at the middle pillar's
    // crystal, the second 25 below the top pillar's foot.
    addWayStation(pillars, "BottomWarmLight", middle.object().position() + layerOf(7));
    addWayStation(pillars, "MidWarmLight", top.object().position() + layerOf(7, -footBelowCrystal - 25));
    addStation(top.object());
    addWayOut(pillars);
}

}  // namespace lirrow::snow
