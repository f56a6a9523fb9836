#include "chapters/light/lake/Atmosphere.h"
#include "scenes/World.h"
#include "scenes/lake/Lake.h"

// The mist of chapter II: teal where the lake's light still reaches it, then indigo, then plum under the city.

namespace lirrow::lake {
namespace {

constexpr float begins = 560, thick = 680, thins = world::lv2ToLv3 - 30, ends = world::checkPoint1 + 20;

Gradient inMist(Color low, Color middle, Color high) {
    return Gradient::eased(
        {{begins, low.withAlpha(0)}, {thick, low}, {1300, middle}, {thins, high}, {ends, high.withAlpha(0)}});
}

void addLayers(Object& chapter) {
    const Color tracery = rgb(0x6aaeea, 0.55f);
    addBackdrop(chapter, "FarMist", "common/haze",
                {.depth = 420,
                 .tileWidth = 1000,
                 .colorAt = inMist(rgb(0x0d4a80, 0.26f), rgb(0x1c2f96, 0.24f), rgb(0x3c2080, 0.26f)),
                 .drift = {4, 0},
                 .blend = Blend::Additive});
    addBackdrop(chapter, "FarNetwork", "network/constellations",
                {.depth = 300,
                 .tileWidth = 620,
                 .colorAt = inMist(tracery, tracery, rgb(0x8a80f0, 0.5f)),
                 .blend = Blend::Additive});
    addBackdrop(chapter, "NearMist", "common/haze",
                {.depth = 28,
                 .tileWidth = 210,
                 .colorAt = inMist(rgb(0x020714, 0.55f), rgb(0x030512, 0.6f), rgb(0x08041a, 0.5f)),
                 .drift = {-2, 0.5},
                 .layer = SortingLayer::MidgroundDeep});
}

void addBillows(Object& chapter) {
    const Gradient edgeAt{{540, rgb(0x3a9cc0)},
                          {720, rgb(0x164a7c)},
                          {1300, rgb(0x1d327c)},
                          {1880, rgb(0x332a7c)},
                          {2060, rgb(0xb85a8a)}};
    Object& clouds = chapter.addChild("Clouds");
    clouds.add<FadesWithHeight>().opacityAt = Curve::eased({{world::lv2ToLv3, 1}, {world::stageIII + 20, 0}});
    Dice dice{21};
    for (float z = 575; z < world::checkPoint1 - 30; z += z < 760 ? 8 : 27) {
        const float depth = dice.between(45, 240), spread = (z < 900 ? 330 : 90) + depth;
        const Vec3 at{world::centreX + dice.between(-spread, spread), -depth, z};
        const Picture picture = format("network/billows_{}", dice.whole(1, 4));
        const float width = (50 + depth) * dice.between(1.1f, 1.7f);
        addSprite(clouds, "Billows", picture,
                  {.at = at,
                   .width = width,
                   .color = edgeAt(z).withAlpha(lerp(0.85f, 0.5f, depth / 240)),
                   .layer = SortingLayer::MidgroundDeep,
                   .mirrored = dice.value() < 0.5f});
    }
}

void addDust(Object& chapter) {
    auto& dust = addFireflies(chapter, {0, -5, 0}, {190, 64, 130}, 0);
    dust.startColor = rgb(0x78b4f5, 0.6f);
    dust.startSpeed = -1.2f;
    auto& air = dust.object().add<AirAroundCamera>();
    air.rateAt = {{world::stageII, 0}, {thick, 60}, {thins, 60}, {world::stageIII, 0}};
    air.lead = 45;
}

}  // namespace

void addDarkness(Object& chapter) {
    addLayers(chapter);
    addBillows(chapter);
    addDust(chapter);
}

}  // namespace lirrow::lake
