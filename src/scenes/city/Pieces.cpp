/*
 * Makes the pieces that the districts are put together from: buildings, facades, lamps, threads,
 * stars, neighbours and clouds. Most are sprites stacked by small steps in y, where a larger y is
 * nearer the camera, with a component attached that drives their alpha or mask later; that is why
 * many start at alpha 0. Lamps are the shared link: addBuilding makes the place they hang from,
 * addLamp fills it, and addFacade and addNeighbours tie their lit windows to them, so both must
 * come after the lamps.
 */
#include "scenes/city/Pieces.h"

#include "chapters/light/charged_stars/SymbolStars.h"
#include "chapters/light/city/SubLevels.h"
#include "core/camera/CameraMarkers.h"
#include "scenes/World.h"
#include "scenes/lights/Lights.h"

namespace lirrow::city {
namespace {

constexpr Color windowLight = Color{1, 0.7, 0.4};

// `strength` dims the colour while alpha is put back to 1, which leaves alpha free for the
// component that fades the sprite.
SpriteRenderer& addWindows(Object& parent, std::string_view name, const Design& design, Vec3 at, float strength) {
    return addSprite(parent, name, design.picture("_lit"),
                     {.at = at,
                      .height = design.height,
                      .color = (windowLight * strength).withAlpha(1),
                      .blend = Blend::Additive,
                      .pivot = foot});
}

void followChannel(SpriteRenderer& sprite, LightUpBuilding::Channel channel) {
    sprite.object().add<Lv3BuildingSpriteAlpha>().mySpriteType = channel;
}

void addNeighbour(Site& site, const Design& design, Vec3 at, float scale, Lights& lamp) {
    // The farther back, the fainter: 0.83 at y -8 and 0.4 at y -60.
    const float height = design.height * scale, clearness = lerp(0.9f, 0.4f, -at.y / 60);
    addSprite(site.outlines, "Neighbour", design.picture("_shape"),
              {.at = at - yAxis * 0.2f, .height = height, .pivot = foot});
    addSprite(site.buildings, "Neighbour", design.picture(),
              {.at = at, .height = height, .color = white.withAlpha(clearness), .pivot = foot});
    auto& windows = addLampGlow(site.buildings, lamp, design.picture("_lit"),
                                {.at = at + yAxis * 0.1f, .height = height, .color = windowLight, .pivot = foot});
    // Lit windows get no clearer than their facade. While the lamp waits they stay dark, as
    // `waiting` is left at 0.
    windows.lit = clearness;
    windows.speed = 0.6f;
}

}  // namespace

// Veil multiplies alpha by this, so the city is hidden up to topLight + 10, full from stageIII +
// 10 to stageIV, and gone again 400 above that.
Curve cityHeights() {
    return Curve::eased(
        {{world::topLight + 10, 0}, {world::stageIII + 10, 1}, {world::stageIV, 1}, {world::stageIV + 400, 0}});
}

// Returns the veiled object itself, which is the parent for whatever the veil should tint.
Object& addVeiled(Object& parent, std::string_view name, Gradient byDepth, Curve byHeight) {
    auto& veil = parent.addChild(name).add<Veil>();
    veil.byDepth = std::move(byDepth);
    veil.byHeight = std::move(byHeight);
    return veil.object();
}

LightUpBuilding& addBuilding(Site& site, std::string_view name, Vec3 at, Vec3 focus) {
    Object& building = site.buildings.addChild(name, at);
    // lampsOf looks up this very path, so the two must change together. The y of 0.6 holds the
    // lamps in front of the facade's layers, which lie between -0.5 and -0.3.
    building.addChild("Constellation").addChild("Lights", yAxis * 0.6f);
    // The attractor starts inactive, so a building does not draw the camera merely by existing.
    addCameraAttractor(building, 90, 0.35f).setLocalPosition(focus).get<CameraAttractor>().active = false;
    // Only the first sub-level has no previous one to wait for, so `previous` is empty there and
    // the building gets the other component.
    if (site.previous) {
        building.add<RevealInvisibleBuilding>().previousSubLv = site.previous;
    } else {
        building.add<HiddenifLv2>();
    }
    return building.add<LightUpBuilding>();
}

void addFacade(Site& site, Object& building, const Design& design, Vec3 at) {
    const auto layer = [&](float y) { return at + yAxis * y; };
    // The outline hangs in another layer, so the building's own place is added by hand. This fits
    // only while the outlines and buildings layers share an origin.
    addSprite(site.outlines, design.name, design.picture("_shape"),
              {.at = building.localPosition() + layer(-0.7f), .height = design.height, .pivot = foot});
    addSprite(building, "Facade", design.picture(), {.at = layer(-0.5f), .height = design.height, .pivot = foot});
    // Embers, Windows and RisingLight are one picture at rising strengths, 0.07, 0.4 and 0.72. The
    // first two and the flash each follow a channel of LightUpBuilding, so the building must
    // already have that component.
    followChannel(addWindows(building, "Embers", design, layer(-0.45f), 0.07f), LightUpBuilding::DARK);
    followChannel(addWindows(building, "Windows", design, layer(-0.4f), 0.4f), LightUpBuilding::NORM);
    followChannel(addSprite(building, "Flash", design.picture("_shape"),
                            {.at = layer(-0.3f),
                             .height = design.height,
                             .color = amber * 0.6f,
                             .blend = Blend::Additive,
                             .pivot = foot}),
                  LightUpBuilding::FLASH);

    auto& rising = addWindows(building, "RisingLight", design, layer(-0.35f), 0.72f);
    // Masked from alphaPivot 0, the light starts empty, and Floodlight raises the pivot as lamps
    // are lit.
    rising.material.masked = true;
    rising.material.alphaPivot = 0;
    // This list is made once: a lamp added to the building afterwards never raises the light.
    rising.object().add<Floodlight>().lamps = lampsOf(building).getAllInChildren<Lights>();
}

void makePuzzle(Object& building) {
    building.add<Lv3SubLevelStatus>();
    building.add<ActivateSub0>();
}

// Works only on what addBuilding made, since nothing else here creates this path.
Object& lampsOf(const Object& building) { return building.child("Constellation/Lights"); }

// `look` is a copy, and its blend and alpha are overwritten: how clearly the glow shows is set by
// `waiting` and `lit` on the result, not by the caller's colour.
LampGlow& addLampGlow(Object& parent, Lights& lamp, Picture picture, SpriteLook look) {
    look.blend = Blend::Additive;
    look.color.a = 0;
    auto& glow = addSprite(parent, "Glow", picture, look).object().add<LampGlow>();
    glow.lamp = lamp;
    return glow;
}

// The lamp's own object is a glow that starts unseen, and its parts are children that read the
// lamp's state through LampGlow. Together they tell the states apart: setting, wide glow and spark
// show while it waits; once it is full the setting dims to 0.35, the wide glow goes, the spark
// stays and the glint comes up.
Lights& addLamp(Object& parent, std::string_view name, Vec3 at, Lights::TRIGGER trigger, const LampLook& look) {
    Object& object = addGlow(parent, name, look.size * 2, (look.color * 0.75f).withAlpha(0), at).object();
    auto& lamp = object.add<Lights>();
    lamp.autoTrigger = trigger;
    lamp.triggerRange = look.range;
    addGlow(object, "Halo", look.size * 6, (amber * 0.5f).withAlpha(0)).object().add<DarkLightHalo>();

    auto& setting = addLampGlow(object, lamp, look.setting, {.width = look.size, .color = look.color});
    setting.waiting = 1;
    setting.lit = 0.35f;
    auto& beckoning = addLampGlow(object, lamp, "common/glow", {.width = look.size * 3.2f, .color = look.color});
    beckoning.waiting = 0.55f;
    beckoning.lit = 0;
    addLampGlow(object, lamp, "common/spark", {.width = look.size * 0.45f, .color = paleGold}).waiting = 1;
    // At speed 6 against the usual 2, the glint answers the lighting first.
    addLampGlow(object, lamp, "common/glint", {.width = look.size * 0.75f, .color = amber}).speed = 6;

    // The ring needs no size here because LampCall sets it every frame from the lamp's range.
    Object& call =
        addSprite(object, "Call", "common/ring", {.color = look.color.withAlpha(0), .blend = Blend::Additive}).object();
    call.add<LampCall>().lamp = lamp;
    auto& sparks = attachSparks(call, look.color, "common/glint");
    // No steady stream: the sparks come only from the burst that LampCall emits.
    sparks.rate = 0;
    sparks.shape = ParticleSystem::Shape::Disc;
    sparks.startSpeed = 22;
    sparks.speedSpread = 0.7f;
    sparks.drag = 1.8f;
    sparks.startLifetime = 2;
    sparks.startSize = {0.6, 1.6};
    return lamp;
}

// A sprite centred between the points, as tall as their distance and turned from the vertical.
// From (0, 0, 32) to (-15, 0, 51) the centre is (-7.5, 0, 41.5), the height about 24.2 and the
// angle about -38 degrees. The angle ignores y, so both ends should lie at the same depth.
SpriteRenderer& addThread(Object& parent, Vec3 from, Vec3 to, float width) {
    const Vec3 way = to - from;
    return addSprite(parent, "Thread", "city/thread",
                     {.at = (from + to) / 2,
                      .width = width,
                      .height = way.length(),
                      .color = gold.withAlpha(0),
                      .blend = Blend::Additive,
                      .angle = toDegrees(std::atan2(way.x, way.z))});
}

SymbolParamidStar& addSymbolStar(Object& symbol, Vec3 at) {
    Object& star = symbol.addChild("SymbolStar", at);
    addSprite(star, "Circle", "common/glint",
              {.width = 3.6f, .color = amber * 0.7f, .blend = Blend::Additive, .angle = 45});
    auto& sparks = attachSparks(star.addChild("Sphere_spark"), gold);
    sparks.inWorldSpace = false;
    sparks.startSpeed = 3;
    sparks.startLifetime = 1.6f;
    sparks.startSize = {0.3, 0.7};
    auto& charge = star.add<SymbolParamidStar>();
    charge.chargeRange = 9.5f;
    return charge;
}

// `at` and `destination` are both local to the building. The star starts one unit in front of
// `at`, and the "Summit" child only marks where it is to go.
Object& addHiddenStar(Object& building, Vec3 at, Vec3 destination) {
    auto& star = addChargedStar<FallenStarAuto>(building, at + yAxis, gold, building.addChild("Summit", destination));
    star.ArchitechStar = true;
    return star.object();
}

// Walks from x -290 to 290 in steps of 22 to 38. Places inside `keptClear` are not left empty but
// pushed back to y -60 to -42. Neither the route nor `designs` may be empty, as one entry of each
// is drawn by index.
void addNeighbours(Site& site, std::span<const Design> designs, Range keptClear, Dice& dice) {
    const auto& route = site.district.route;
    for (float x = -290; x < 290; x += dice.between(22, 38)) {
        const bool behind = x > keptClear.min && x < keptClear.max;
        if (behind && std::abs(x) < 45) continue;  // the world tree shows through here
        // Braces evaluate from left to right, so depth is drawn before height and the same dice
        // give the same row.
        const Vec3 at{x, behind ? dice.between(-60, -42) : dice.between(-55, -8), dice.between(-16, -2)};
        const Design& design = designs[dice.whole(0, static_cast<int>(designs.size()))];
        // Buildings shrink towards the edges, by about a third at x 290.
        const float scale = dice.between(0.55f, 1.05f) * (1 - std::abs(x) / 900);
        addNeighbour(site, design, at, scale, route[dice.whole(0, static_cast<int>(route.size()))]);
    }
}

void addCloudBank(Object& parent, Vec3 at, float width, Dice& dice, float cloudWidth) {
    for (float x = -width / 2; x <= width / 2; x += cloudWidth * dice.between(0.36f, 0.52f)) {
        const Picture cloud = format("city/gold_cloud_{}", dice.whole(1, 4));
        addSprite(parent, "Cloud", cloud,
                  {.at = at + Vec3{x, dice.between(0, 1), cloudWidth * dice.between(-0.05f, 0.04f)},
                   .width = cloudWidth * dice.between(0.8f, 1.2f),
                   .mirrored = dice.value() < 0.3f});
    }
}

SpriteRenderer& addStormCloud(Object& parent, Vec3 at, float width, Dice& dice) {
    const Picture picture = format("city/storm_cloud_{}", dice.whole(1, 3));
    auto& cloud = addSprite(parent, "StormCloud", picture, {.at = at, .width = width, .mirrored = dice.value() < 0.5f});
    const Vec3 source{width * dice.between(-0.15f, 0.15f), -0.1, -width * 0.05f};
    // The bolt must be a child of the cloud, since StormFlicker takes its brightness from the
    // parent's sprite. It starts unseen, slightly behind the cloud.
    addSprite(cloud.object(), "Bolt", "city/bolt",
              {.at = source,
               .height = width * 0.26f,
               .color = rgb(0xb8c4ff, 0),
               .blend = Blend::Additive,
               .angle = dice.between(-25, 25),
               .pivot = {0.5, 1}})
        .object()
        .add<StormFlicker>();
    return cloud;
}

}  // namespace lirrow::city
