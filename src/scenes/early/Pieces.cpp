/*
 * Makes the parts that levels are put together from: clouds of several kinds, a nebula, stars to
 * collect or let fall, and lists of places to put things. addCloud is the base of the clouds: it
 * gives a collider, the weather layer and a system of puffs, and the others add rain, snow or
 * behaviour to what it returns. Rain and flakes sit on child objects, so the cloud's own
 * ParticleSystem is still the puffs.
 */
#include "scenes/early/Pieces.h"

#include "core/effects/CloudSplash.h"
#include "core/effects/Shimmers.h"
#include "core/scenery/Turning.h"
#include "engine/physics/Collider.h"
#include "legacy/prototypes/Pieces.h"

namespace lirrow::early {
namespace {

ParticleSystem& addDownfall(Object& cloud, std::string_view name, float width, Vec3 velocity) {
    auto& fall = attachSparks(cloud.addChild(name), frost);
    fall.shape = ParticleSystem::Shape::Box;
    fall.box = {width, 8, 4};
    fall.startVelocity = velocity;
    fall.alphaSpread = 0.6f;
    return fall;
}

}  // namespace

Object& addCloud(Object& parent, std::string_view name, Vec3 at, const CloudLook& look) {
    constexpr float lifetime = 7, layers = 5, drift = 0.4f;
    Object& cloud = parent.addChild(name, at);
    cloud.layer = weatherLayer;
    cloud.add<BoxCollider>(Vec3{look.size.x, 6, look.size.y});

    // A cloud 16 high gets puffs of 26.6, and a picture twice as wide as high makes them 53.2
    // wide.
    const float puffSize = 9 + 1.1f * look.size.y;
    const Vec2 pixels = look.puff.size();
    const float puffWidth = puffSize * pixels.x / pixels.y;
    auto& puffs = attachSparks(cloud, look.color, look.puff);
    puffs.material.blend = look.blend;
    puffs.shape = ParticleSystem::Shape::Box;
    puffs.box = {look.size.x * 0.7f, 0, look.size.y * 0.7f};
    puffs.inWorldSpace = false;
    puffs.prewarm = true;
    puffs.startLifetime = lifetime;
    // Rate times lifetime is the number alive: five for each puff width, and five more so that a
    // narrow cloud is not thin. At 1300 wide with puffs of 53.2 that is about 127, or 18 a second.
    puffs.rate = layers * (1 + look.size.x / puffWidth) / lifetime;
    puffs.startSize = {puffSize * 0.8f, puffSize * 1.2f};
    // The stretch follows the motion, so the drift has to run along x and cannot be 0, as the next
    // line divides by it.
    puffs.startVelocity = xAxis * drift;
    puffs.stretch = (puffWidth - puffSize) / drift;  // gives a square particle the shape of its picture
    puffs.sizeOverLife = {{0, 0.85f}, {1, 1.1f}};
    puffs.colorOverLife = {{0, white.withAlpha(0)}, {0.2, white}, {0.55, white}, {1, white.withAlpha(0)}};
    return cloud;
}

Object& addRainCloud(Object& parent, std::string_view name, Vec3 at, const CloudLook& look) {
    Object& cloud = addCloud(parent, name, at, look);
    // However wide the cloud, its rain falls from at most 200 of it, and with a rate of 0 it
    // starts dry.
    auto& rain = addDownfall(cloud, "Rain", std::min(look.size.x, 200.f), {-4, 0, -42});
    rain.rate = 0;
    rain.startSize = {0.2, 0.35};
    rain.stretch = 0.07f;
    rain.object().add<Rain>();
    return cloud;
}

ClearDarkCloud& addDarkCloud(Object& parent, Vec3 at, Vec2 size) {
    return addRainCloud(parent, "Cloud_dark", at, {size, "city/storm_cloud_1"}).add<ClearDarkCloud>();
}

Object& addWhiteCloud(Object& parent, Vec3 at, Vec2 size) {
    return addCloud(parent, "Cloud_white", at, {size, "common/cloud_2", rgb(0xb4c8f0, 0.4f)});
}

void addSnowyCloud(Object& parent, Vec3 at, Vec2 size) {
    Object& cloud = addCloud(parent, "Cloud_snowy", at, {size, "common/cloud_1", rgb(0xc4d8f8, 0.3f)});
    cloud.add<SnowyCloudSlowDown>();
    auto& flakes = addDownfall(cloud, "Flakes", size.x, {-1, 0, -4});
    flakes.material.picture = "stars/flake";
    flakes.prewarm = true;
    flakes.inWorldSpace = false;
    // The rate grows with the width to keep the density even: 80 wide gives 10 a second, and 50 in
    // the air.
    flakes.rate = size.x / 8;
    flakes.startLifetime = 5;
    flakes.startSize = {0.7, 1.6};
    flakes.spin = {-40, 40};
}

void addNebula(Object& parent, float z) {
    constexpr Vec2 size{1200, 110};
    // `z` is the lower edge: at 300 the centre is 355, and the net below lies at 400, 10 under the
    // upper edge.
    Object& nebula = parent.addChild("Nebula", zAxis * (z + size.y / 2));
    nebula.add<BoxCollider>(Vec3{size.x, 6, size.y});
    nebula.addChild("SafeNet", zAxis * (size.y / 2 - 10));
    nebula.add<Nubula>().bTr = Utility::GetBTr();
    nebula.add<RedCloudTurnWhite>();
    // Rows 40 apart and 44 high overlap by 4, and together reach 7 past the collider above and
    // below.
    for (int row = -1; row <= 1; ++row) {
        Object& cloud = addCloud(nebula, "Cloud_red", {0, -12, row * 40},
                                 {{size.x, 44}, format("meteors/wisp_{}", row + 2), ember, Blend::Additive});
        auto& puffs = cloud.get<ParticleSystem>();
        puffs.startAngle = {0, 360};
        puffs.material.color.a = 0.3f;
        cloud.add<RedCloudChangeToWhite>();
    }
}

std::vector<Vec3> windingWay(Range heights, float step, float swing) {
    std::vector<Vec3> way;
    // The way sways once in about 258 of height. From 25 to 330 in steps of 40 it has 8 places,
    // the last at 305.
    for (float z = heights.min; z <= heights.max; z += step) way.emplace_back(swing * std::sin(z / 41), 0, z);
    return way;
}

std::vector<Vec3> strewn(Range heights, float spacing) {
    constexpr float halfWidth = 300;
    Dice dice{static_cast<std::uint64_t>(heights.min + spacing)};
    std::vector<Vec3> places;
    // The upper end is left out, but the shift can pass it: from 0 to 250 at a spacing of 100, the
    // last row starts at 200 and may reach 270.
    for (float z = heights.min; z < heights.max; z += spacing) {
        for (float x = -halfWidth; x < halfWidth; x += spacing)
            places.push_back({x + dice.between(0, spacing * 0.8f), 0, z + dice.between(0, spacing * 0.7f)});
    }
    return places;
}

void addCollectable(Object& parent, Vec3 at, Color color) {
    Object& star = addChargedStarBody(parent, at, color);
    star.get<AudioSource>().clip = "sounds/collect";
    addSprite(star, "Ring", "common/ring", {.width = 7, .color = color, .blend = Blend::Additive})
        .object()
        .add<LightSinWave>()
        .w = 2;
    star.add<Collectable>().collectDistance = 10;
}

void letFall(ChargedStar& star) {
    dressAsFalling(star);
    auto& body = star.object().setTag("FallenStar").add<SphereCollider>(1.5f);
    // addCloud puts its clouds on this layer, which is how a falling star comes to meet them.
    body.looksFor = layerBit(weatherLayer);
    body.solid = true;
}

}  // namespace lirrow::early
