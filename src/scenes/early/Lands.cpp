/*
 * Builds five landscapes out of layers: a sky coloured by height, stars, pictures strewn at many
 * depths, and drifting motes. Height is z, and depth is negative y, away from the camera. Most of
 * the layers go through scatter, which gives its pictures `SimpleWrapUp` so that a limited number
 * of them serves an endless way to the sides. Four of the lands close with a sea of cloud at their
 * foot, while the lakeside stands on the lake's own scenery and adds a night high above it.
 */
#include "scenes/early/Lands.h"

#include "chapters/light/lake/Atmosphere.h"
#include "core/effects/Shimmers.h"
#include "core/scenery/Followers.h"
#include "scenes/lake/Lake.h"

namespace lirrow::early {
namespace {

using Pictures = std::vector<std::string>;
constexpr SortingLayer far = SortingLayer::Background;

Pictures threeOf(std::string_view name) { return {format("{}_1", name), format("{}_2", name), format("{}_3", name)}; }

/// The sideways distance at which `SimpleWrapUp` repeats things at that depth.
constexpr float repeatAt(float depth) { return 600 + depth * 8 / 3; }

// Many callers fill this by position, so the order of the fields matters. A single number for a
// range means that both ends are equal.
struct Scatter {
    Range heights, depths, widths;
    float spacing;  ///< from one to the next, across and up
    Color color = white;
    Blend blend = Blend::Alpha;
};

/// Strews pictures over a stretch of the sky, one in each cell of a grid so that there are no holes or heaps.
void scatter(Object& root, const Pictures& pictures, const Scatter& how) {
    // The seed comes from the arguments, so a band looks the same at each start; changing its
    // spacing or nearest depth reshuffles it, and so does an added draw in the loop.
    Dice dice{static_cast<std::uint64_t>(how.spacing + how.depths.min)};
    // The count fits one repeat at the nearest depth: at depth 200 that is 1133, which a spacing
    // of 330 divides into 3 columns. A spacing over twice the repeat would round to none.
    const int columns = roundToInt(repeatAt(how.depths.min) / how.spacing);
    // Rows stand 0.6 of the spacing apart, so the spacing must be above 0 for the loop to end.
    for (float z = how.heights.min; z <= how.heights.max; z += how.spacing * 0.6f) {
        for (int column = 0; column < columns; ++column) {
            // Keeping a tenth of the cell free at either side holds neighbours in a row apart.
            // `across` stays within half a repeat of the middle and is scaled by the picture's own
            // depth, so that farther ones spread wider.
            const float depth = dice.in(how.depths), across = (column + dice.between(0.1f, 0.9f)) / columns - 0.5f;
            // A lift of at most half the spacing cannot reach the next row, 0.6 up. A band with a
            // single height stays level.
            const float lift = how.heights.min < how.heights.max ? dice.between(0, how.spacing * 0.5f) : 0;
            const Picture picture = pictures.at(dice.whole(0, std::ssize(pictures)));
            addSprite(root, "Scenery", picture,
                      {.at = {across * repeatAt(depth), -depth, z + lift},
                       .width = dice.in(how.widths),
                       .color = how.color,
                       .blend = how.blend,
                       .layer = far,
                       .mirrored = dice.value() < 0.5f})
                .object()
                .add<SimpleWrapUp>();
        }
    }
}

/// Rows of cloud, one behind the other, for the stars to bounce on.
void addCloudSea(Object& root, const Pictures& clouds, Color near, Color distant) {
    for (const float depth : {4.f, 22.f, 60.f, 130.f, 260.f, 480.f}) {
        // Rows farther back are larger and lie lower. At depth 4 the width is 65, the height -8.45
        // and the spacing 32.5; that makes 19 columns about 32 wide, and as neighbours are at most
        // 1.8 columns apart, even the narrowest clouds overlap.
        const float width = 62 + depth * 0.75f;
        // The square root brings the distant colour in early: depth 60, an eighth of the way,
        // already has 35 percent of it.
        scatter(root, clouds,
                {.heights = -width * 0.13f,
                 .depths = {depth, depth + 3},
                 .widths = {width, width * 1.3f},
                 .spacing = width * 0.5f,
                 .color = lerp(near, distant, std::sqrt(depth / 480))});
    }
    // Two more rows, from -52 and -30.4, fill the space beneath the nearest one.
    scatter(root, clouds, {.heights = {-52, -28}, .depths = {1, 3}, .widths = {70, 90}, .spacing = 36, .color = near});
}

void addStarField(Object& root, Gradient colorAt) {
    addBackdrop(root, "Stars", "common/stars",
                {.depth = 3000, .tileWidth = 3800, .colorAt = std::move(colorAt), .blend = Blend::Additive});
}

/// So far away that it hardly moves.
void addHeavenly(Object& root, Picture picture, Vec2 place, float width, Color color, Blend blend = Blend::Alpha) {
    addSprite(root, "Heavenly", picture,
              {.at = {place.x, -2800, place.y}, .width = width, .color = color, .blend = blend, .layer = far});
}

ParticleSystem& addMotes(Object& root, Color color, Curve rateAt, Vec3 drift) {
    // The curve is read here before it is moved into the component below, and must not be used
    // after that.
    auto& motes = lake::addFireflies(root, {0, -12, 0}, {240, 70, 150}, rateAt(0));
    motes.startColor = color;
    motes.startVelocity = drift;
    motes.prewarm = true;
    auto& air = motes.object().add<AirAroundCamera>();
    air.rateAt = std::move(rateAt);
    air.lead = 35;
    return motes;
}

/// It comes into blossom when a star is near its crown.
void addTree(Object& root, Vec2 place, float width) {
    const SpriteLook wood{.at = {place.x, place.y, lake::surface + 0.47f * width}, .width = width};
    addSprite(root, "Tree", "lake/tree", wood);
    // The blossom has the size and place of the wood, but lies slightly nearer to the camera so
    // that the two do not share a plane.
    addSprite(root, "Blossom", "lake/tree_light",
              {.at = wood.at + yAxis * 0.05f, .width = width, .color = rgb(0x8098a8), .blend = Blend::Additive})
        .object()
        .add<Lightened>();
    addSprite(root, "Reflection", "lake/tree_mirror",
              {.at = {place.x, place.y, lake::surface}, .width = width, .pivot = {0.5, 1}});
    // For a tree 64 wide the rings begin about 26, 28 and 30 across, so they do not coincide.
    for (const float scale : {4.5, 4.87, 5.24}) {
        auto& ring = addSprite(root, "Wave", "lake/ripple",
                               {.at = {place.x, place.y, lake::surface},
                                .width = width / 11,
                                .color = rgb(0x24505c),
                                .blend = Blend::Additive});
        ring.object().setLocalScale(scale).add<WaterWave>().ScaleSpeed = 6;
    }
}

/// Where the lake's own sky gives out.
void addHighNight(Object& root, float top) {
    const auto above = [](Color color) { return Gradient::eased({{420, color.withAlpha(0)}, {700, color}}); };
    addStarField(root, above(rgb(0xcfe8ff, 0.9f)));
    addBackdrop(root, "Nebula", "meteors/nebula_white",
                {.depth = 1400, .tileWidth = 2600, .colorAt = above(rgb(0x2a62b8, 0.3f)), .blend = Blend::Additive});
    scatter(root, {"network/crane", "network/whale", "network/stag", "network/moth"},
            {{900, top + 400}, {560, 640}, {340, 400}, 1150, rgb(0x8fc8ff, 0.4f), Blend::Additive});
    // A band whose foot is above its top places nothing. With `top` at 400 this one is left out,
    // and the next has two rows, at 260 and 362.
    scatter(root, threeOf("speeding/night_cloud"), {{420, top}, {200, 330}, {190, 300}, 330, rgb(0x5878a0, 0.8f)});
    scatter(root, threeOf("speeding/night_cloud"), {{260, top}, {50, 100}, {80, 130}, 170, rgb(0x486888, 0.95f)});
    addMotes(root, lake::firefly.withAlpha(0.7f), {{500, 0}, {700, 50}}, {});
}

}  // namespace

void addLakeside(Object& root, float top) {
    // These heights are fixed, unlike those of the other lands, whose second sky stands at `top`;
    // here `top` only limits what addHighNight strews.
    addSky(root, {skyAt(0, 0x0b3560, 0x0b3560, 0x040c28), skyAt(260, 0x0e4470, 0x0a2c58, 0x061438),
                  skyAt(700, 0x0c3060, 0x081c48, 0x040a26), skyAt(1500, 0x28205c, 0x141444, 0x080824)});
    lake::addNight(root);
    lake::addIslands(root);
    addTree(root, {-52, -16}, 64);
    for (const float x : {-250, -150, 92, 215, 330}) addTree(root, {x, -22}, 76);
    addHighNight(root, top);
}

void addDuskCity(Object& root, float top) {
    addSky(root, {skyAt(0, 0xf5a562, 0xc8665c, 0x40224f), skyAt(top, 0xc8665c, 0x562a64, 0x171440)});
    addStarField(root, {{0, white.withAlpha(0.1f)}, {top, white.withAlpha(0.8f)}});
    // The glow surrounds the sun, so the two must keep the same place.
    addHeavenly(root, "common/glow", {-1500, 120}, 4600, rgb(0xff9850, 0.45f), Blend::Additive);
    addHeavenly(root, "city/sun", {-1500, 120}, 900, white);
    addBackdrop(root, "Streaks", "city/streaks",
                {.depth = 2600,
                 .tileWidth = 4400,
                 .tileHeight = 1900,
                 .colorAt = {{0, rgb(0xf08878, 0.35f)}},
                 .drift = {10, 0},
                 .bandFoot = 100});
    addBackdrop(root, "Skyline", "city/skyline_near",
                {.depth = 1900, .tileWidth = 2600, .colorAt = {{0, rgb(0xa4526a)}}, .bandFoot = -260});

    scatter(root, threeOf("speeding/dusk_cloud"), {-270, {1500, 1600}, {800, 1100}, 420, rgb(0xffc8b0)});
    scatter(root, threeOf("speeding/dusk_cloud"), {-330, {800, 900}, {620, 800}, 320, rgb(0xffd8d0)});

    const Pictures towers{"city/pagoda", "city/spire", "city/turret", "city/twin_spires", "city/tower_slim"};
    // One height and no lift: the towers stand in a single level row.
    scatter(root, towers, {35, {170, 250}, {40, 62}, 130});
    scatter(root, threeOf("city/gold_cloud"), {{170, top}, {260, 420}, {190, 300}, 330, rgb(0xe0b0c0, 0.9f)});
    scatter(root, threeOf("city/gold_cloud"), {{90, top}, {50, 110}, {60, 110}, 150, white});
    addCloudSea(root, threeOf("speeding/dusk_cloud"), rgb(0xa07898), white);
    addMotes(root, rgb(0xffd890, 0.8f), {{0, 55}}, {-1.2, 0, 0});
}

void addSnowPeaks(Object& root, float top) {
    addSky(root, {skyAt(0, 0x5d6f9c, 0x273a69, 0x111c40), skyAt(top, 0x2c4a78, 0x142850, 0x0a1230)});
    addStarField(root, {{0, white.withAlpha(0.8f)}});
    addHeavenly(root, "common/glow", {-1400, 1250}, 3200, rgb(0x8fb0f0, 0.45f), Blend::Additive);
    addHeavenly(root, "snow/moon", {-1400, 1250}, 520, rgb(0xdde4f2));
    // Rows are 900 apart, and the band goes on 500 past `top` so that the sky above the end of the
    // way is not bare.
    scatter(root, {"snow/aurora_1", "snow/aurora_2"},
            {{420, top + 500}, {1100, 1300}, {1400, 1900}, 1500, white.withAlpha(0.45f), Blend::Additive});
    scatter(root, {"snow/range_1", "snow/range_2"}, {70, {700, 800}, {850, 1150}, 560, rgb(0x8c9cc4)});
    scatter(root, threeOf("snow/spire"), {110, {150, 320}, {110, 170}, 210, rgb(0x94a8cc)});
    scatter(root, threeOf("speeding/frost_cloud"), {{200, top}, {80, 190}, {100, 190}, 220, rgb(0x687ca8, 0.9f)});
    addCloudSea(root, threeOf("speeding/frost_cloud"), rgb(0x56688f), rgb(0x9aacd4));
    addMotes(root, rgb(0xe4eeff, 0.8f), {{0, 130}}, {-3, 0, -6});
}

void addRuinedSky(Object& root, float top) {
    addSky(root, {skyAt(0, 0x34205a, 0x160e34, 0x070518), skyAt(top, 0x2a1430, 0x140c2a, 0x08061a)});
    addStarField(root, {{0, rgb(0xd8dcff, 0.8f)}});
    addHeavenly(root, "meteors/moon", {-1300, 900}, 2300, white);
    addBackdrop(root, "Violet", "meteors/nebula_violet",
                {.depth = 2900, .tileWidth = 5200, .drift = {5, -7}, .blend = Blend::Additive});
    addBackdrop(
        root, "Rubble", "meteors/rubble",
        {.depth = 130, .tileWidth = 290, .colorAt = {{60, white.withAlpha(0)}, {200, white}}, .drift = {-1, -3}});
    // Given a range of heights, these towers hang in the air in rows 174 apart.
    scatter(root, threeOf("meteors/tower"), {{110, top}, {140, 330}, {55, 90}, 290, rgb(0xe0d0ff)});
    addCloudSea(root, threeOf("speeding/night_cloud"), rgb(0x805058), rgb(0xc08898));
    addMotes(root, rgb(0xa9c4ff, 0.7f), {{0, 50}}, {-0.6, 0, -2});
}

void addDawnClouds(Object& root, float top) {
    addSky(root, {skyAt(0, 0xe8a0a0, 0x6c5098, 0x1c2060), skyAt(top, 0x8a5890, 0x343478, 0x10143c)});
    addStarField(root, {{0, rgb(0xfff0dc, 0.7f)}});
    addHeavenly(root, "ending/galaxy", {700, 1250}, 3600, white.withAlpha(0.45f), Blend::Additive);
    scatter(root, threeOf("ending/cloud"), {{220, top}, {280, 440}, {210, 330}, 380, rgb(0x9888c8, 0.9f)});
    scatter(root, threeOf("ending/cloud"), {{90, top}, {55, 120}, {65, 115}, 160, rgb(0xd8c0e8)});
    addCloudSea(root, threeOf("speeding/dusk_cloud"), rgb(0x8078d0), rgb(0xe0d0ff));
    addMotes(root, rgb(0xffe6b8, 0.8f), {{0, 50}}, {});
}

}  // namespace lirrow::early
