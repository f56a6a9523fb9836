#include "chapters/light/lake/Atmosphere.h"
#include "scenes/World.h"
#include "scenes/lake/Lake.h"

// The mist of chapter II. Its colour climbs with the pair: teal where the lake's light still reaches it, then blue,
// indigo and violet, and at the top the rose of the dawn over the city.

namespace lirrow::lake {
namespace {

constexpr float begins = 560, thick = 680, thins = world::lv2ToLv3 - 30, ends = world::checkPoint1 + 20;

/// The mist's five colours on the way up, from the lake's teal to the city's rose.
struct Climb {
    Color teal, blue, indigo, violet, rose;
};

Gradient inMist(const Climb& colors, float gone = ends) {
    return Gradient::eased({{begins, colors.teal.withAlpha(0)},
                            {thick, colors.teal},
                            {1050, colors.blue},
                            {1350, colors.indigo},
                            {1650, colors.violet},
                            {thins, colors.rose},
                            {gone, colors.rose.withAlpha(0)}});
}

void addLayers(Object& chapter) {
    addBackdrop(chapter, "FarMist", "common/haze",
                {.depth = 420,
                 .tileWidth = 1000,
                 .colorAt = inMist({rgb(0x0d4a80, 0.26f), rgb(0x143c9a, 0.24f), rgb(0x2a2a9c, 0.24f),
                                    rgb(0x4a2490, 0.26f), rgb(0x8a3a78, 0.3f)}),
                 .drift = {4, 0},
                 .blend = Blend::Additive});
    // The network's far kin: one behind the clouds, and others so far off that they hardly move, which shine out as
    // the mist turns warm.
    const struct {
        const char* name;
        float depth, tileWidth;
        Climb colors;
    } networks[] = {
        {"FarNetwork",
         300,
         620,
         {rgb(0x6aaeea, 0.55f), rgb(0x6aa2f0, 0.55f), rgb(0x8090f0, 0.5f), rgb(0xa088f0, 0.5f), rgb(0xd898d8, 0.45f)}},
        {"FartherNetworks",
         1400,
         1700,
         {rgb(0x4a8ad0, 0.12f), rgb(0x5a80e0, 0.2f), rgb(0x7a78e8, 0.3f), rgb(0xa080f0, 0.38f), rgb(0xf0b0c8, 0.34f)}}};
    for (const auto& [name, depth, tileWidth, colors] : networks) {
        addBackdrop(chapter, name, "network/constellations",
                    {.depth = depth, .tileWidth = tileWidth, .colorAt = inMist(colors), .blend = Blend::Additive});
    }
    // The dark veil before the far layers, which lifts before the city so that its dawn comes clear.
    addBackdrop(chapter, "NearMist", "common/haze",
                {.depth = 28,
                 .tileWidth = 210,
                 .colorAt = inMist({rgb(0x020714, 0.55f), rgb(0x030616, 0.6f), rgb(0x040414, 0.6f), rgb(0x0a0418, 0.5f),
                                    rgb(0x1a0820, 0.25f)},
                                   world::lv2ToLv3),
                 .drift = {-2, 0.5}});
}

/// Long bands of cloud at several depths, in the colour of the mist at each height, which slide past the moon.
void addBands(Object& chapter) {
    const struct {
        float depth, foot;
        Vec2 tile;
        float drift, alpha;
    } bands[] = {
        {1500, 1000, {4400, 2000}, 6, 0.34f}, {900, 1350, {3000, 1300}, -9, 0.3f}, {560, 1700, {2200, 900}, 12, 0.26f}};
    for (const auto& [depth, foot, tile, drift, alpha] : bands) {
        addBackdrop(chapter, "CloudBand", "city/streaks",
                    {.depth = depth,
                     .tileWidth = tile.x,
                     .tileHeight = tile.y,
                     .colorAt = inMist({rgb(0x1e5a8a, alpha * 0.5f), rgb(0x2a4a9a, alpha * 0.7f), rgb(0x3e3c9a, alpha),
                                        rgb(0x6a44a0, alpha), rgb(0xc0709a, alpha)}),
                     .drift = {drift, 0},
                     .bandFoot = foot});
    }
}

/// A pale moon far behind the mist, which sinks slowly as the pair climbs and gives way to the city's sun.
void addMoon(Object& chapter) {
    Object& moon = chapter.addChild("Moon");
    moon.add<FadesWithHeight>().opacityAt = Curve::eased({{650, 0}, {900, 1}, {1960, 1}, {2080, 0}});
    addSprite(
        moon, "Disc", "network/moon",
        {.at = {-540, -2000, 1850}, .width = 1500, .color = rgb(0xc8bcf0, 0.5f), .layer = SortingLayer::Background});
}

/// The lake's aurora, still to be seen far off through the thin mist of the first climb, and lost as it thickens.
void addCurtains(Object& chapter) {
    Object& far = chapter.addChild("Curtains");
    far.add<FadesWithHeight>().opacityAt = Curve::eased({{620, 0}, {820, 1}, {1250, 1}, {1520, 0}});
    const struct {
        const char* picture;
        Vec3 at;
        float width, period;
        Color color;
    } curtains[] = {{"lake/aurora_1", {430, -1300, 1020}, 2000, 14, rgb(0xb8f0ff, 0.7f)},
                    {"lake/aurora_2", {-640, -1250, 1330}, 2200, 18, rgb(0x9aa8ff, 0.6f)}};
    for (const auto& [picture, at, width, period, color] : curtains) {
        breathe(addSprite(far, "Curtain", picture,
                          {.at = at,
                           .width = width,
                           .color = color,
                           .blend = Blend::Additive,
                           .layer = SortingLayer::Background}),
                period, 0.5f);
    }
}

/// Banks of cloud round the network. Their edges catch the light that grows above, and the last of them, before the
/// city, are already gold.
void addBillows(Object& chapter) {
    constexpr float dawn = 1940;
    const Gradient edgeAt{{540, rgb(0x3a9cc0)},  {720, rgb(0x18508a)},  {1050, rgb(0x1e3c8c)}, {1350, rgb(0x2c3290)},
                          {1650, rgb(0x4a3698)}, {1820, rgb(0x8a4c9e)}, {dawn, rgb(0xd07c9c)}};
    const Gradient dawnAt{{dawn, rgb(0xb08ab8)}, {2060, white}};
    Object& clouds = chapter.addChild("Clouds");
    clouds.add<FadesWithHeight>().opacityAt = Curve::eased({{thins - 10, 1}, {world::stageIII - 10, 0}});
    Object& dawnClouds = chapter.addChild("DawnClouds");
    dawnClouds.add<FadesWithHeight>().opacityAt = Curve::eased({{world::stageIII, 1}, {world::checkPoint1 + 40, 0}});
    Dice dice{21};
    for (float z = 575; z < world::checkPoint1 - 30; z += z < 760 ? 8 : 27) {
        const float depth = dice.between(45, 240), spread = (z < 900 ? 330 : 90) + depth;
        const Vec3 at{world::centreX + dice.between(-spread, spread), -depth, z};
        const int variant = dice.whole(1, 4);
        const float width = (50 + depth) * dice.between(1.1f, 1.7f);
        const bool golden = z >= dawn;
        const float alpha = lerp(0.85f, 0.5f, depth / 240);
        addSprite(golden ? dawnClouds : clouds, "Billows",
                  golden ? format("city/gold_cloud_{}", variant) : format("network/billows_{}", variant),
                  {.at = at,
                   .width = width,
                   .color = (golden ? dawnAt(z) : edgeAt(z)).withAlpha(alpha),
                   .layer = SortingLayer::Background,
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
    addBands(chapter);
    addMoon(chapter);
    addCurtains(chapter);
    addBillows(chapter);
    addDust(chapter);
}

}  // namespace lirrow::lake
