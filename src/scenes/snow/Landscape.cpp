#include "core/scenery/Followers.h"
#include "engine/system/Log.h"
#include "scenes/snow/Snow.h"

namespace lirrow::snow {
namespace {

constexpr SortingLayer far = SortingLayer::Background;

/// The light of the climb, laid over what is far: a pale, warm dusk at the foot, the storm's cold blue, its violet
/// deepening, and the dark heart of the blizzard just before it breaks.
Color climbLight(float z) {
    static const Gradient light{{world::stageV, rgb(0xf6e0dc)},
                                {world::stormStart + 300, white},
                                {world::circle1 - 200, rgb(0xd8d8fa)},
                                {world::circle3, rgb(0xa4a8e0)},
                                {world::stormEnd, rgb(0x858cc6)}};
    return light(z);
}

void addHeavens(Object& land) {
    addSky(land, {
                     skyAt(world::stageV, 0xb8aab0, 0x88819c, 0x4f5478, 0.5f),
                     skyAt(world::stormStart + 100, 0x9ba3ba, 0x646f94, 0x343f66, 0.5f),
                     skyAt(world::stormStart + 650, 0x8590b8, 0x4f5888, 0x272c5c, 0.5f),
                     skyAt(world::circle1, 0x7478aa, 0x3d3d76, 0x1e1c4c, 0.5f),
                     skyAt(world::snowFalling, 0xa2acd0, 0x394070, 0x0c1030, 0.4f),
                     skyAt(world::snowStation, 0x5d6f9c, 0x273a69, 0x111c40, 0.5f),
                     skyAt(11000, 0x2c4a78, 0x142850, 0x0a1230, 0.5f),
                     skyAt(11550, 0x1f2c5a, 0x121940, 0x0a0c26, 0.5f),
                 });
    addBackdrop(land, "Night stars", "common/stars",
                {.depth = 2400,
                 .tileWidth = 4200,
                 .colorAt = shownBetween(10500, 11650, 260, white.withAlpha(0.85f)),
                 .blend = Blend::Additive});
    addBackdrop(land, "Haze", "common/haze",
                {.depth = 480,
                 .tileWidth = 1300,
                 .colorAt = Gradient::eased({{7670, rgb(0xc8b8c0, 0)},
                                             {8000, rgb(0xc8b8c0, 0.5f)},
                                             {8800, rgb(0xa8bdd8, 0.5f)},
                                             {9500, rgb(0x9ea0d4, 0.5f)},
                                             {10000, rgb(0xe2e8f8, 0.6f)},
                                             {10150, rgb(0xe2e8f8, 0.55f)},
                                             {10480, rgb(0xe2e8f8, 0)}}),
                 .drift = {-9, 0}});
}

/// Rows of peaks, each a little deeper than the one below, so that its foot is hidden. Each height has its own
/// ranges: dusk and a glacier at the foot, the storm's blues, and at the top the col where the blizzard breaks.
void addRanges(Object& land, Dice& dice) {
    struct Row {
        const char* pictures[3];
        Color color;
    };
    constexpr Row rows[] = {{{"range_1", "range_dusk", "range_dusk"}, rgb(0xe2d8dc)},
                            {{"range_2", "range_1", "range_storm"}, rgb(0xc2d0e6)},
                            {{"range_storm", "range_2", "range_storm"}, rgb(0xa4a6d6)},
                            {{"range_storm", "range_col", "range_2"}, rgb(0x8c96b8)}};
    for (int row = 0; row < 4; ++row) {
        for (const int column : {-1, 0, 1}) {
            const float x = 1150.f * (column + 0.4f * (row % 2) - 0.2f) + dice.between(-120, 120);
            const float z = 8000 + 770.f * row + dice.between(-90, 90), width = dice.between(1500, 1900);
            const Vec3 at = beside(x, z, 820 + 30.f * row + 4.f * column);
            addSprite(land, "Range", format("snow/{}", rows[row].pictures[column + 1]),
                      {.at = at, .width = width, .color = rows[row].color, .layer = far});
        }
    }
}

/// A far watch-tower on its tooth of rock, one window lit, seen across the valley at the foot of the climb.
void addHermitage(Object& land) {
    const Vec3 at = beside(-330, 8250, 700);
    addSprite(land, "Hermitage", "snow/hermitage", {.at = at, .height = 260, .color = rgb(0xe8dce0), .layer = far});
    addSprite(land, "Hermitage window", "common/glow",
              {.at = at + Vec3{0, -1, 40},
               .width = 90,
               .color = rgb(0xffc890, 0.45f),
               .blend = Blend::Additive,
               .layer = far});
}

/// The middle distance changes with the climb: slender needles at the foot, broad ice-capped towers in the storm,
/// and near its heart crags that the wind has broken, with the plainer spires in between.
void addSpires(Object& land, Dice& dice) {
    constexpr const char* rows[][4] = {
        {"needles_1", "spire_1", "needles_2", "needles_1"}, {"needles_2", "needles_1", "spire_2", "needles_2"},
        {"tower_1", "spire_3", "tower_2", "spire_1"},       {"tower_2", "tower_1", "spire_2", "tower_1"},
        {"broken_1", "tower_2", "broken_2", "broken_1"},    {"broken_2", "broken_1", "spire_3", "broken_2"}};
    for (int row = 0; row < 6; ++row) {
        const float z = 7950 + 430.f * row;
        for (int column = 0; column < 4; ++column) {
            constexpr float columns[] = {-1.7f, -0.65f, 0.65f, 1.7f};
            const float depth = dice.between(240, 420), x = 300 * columns[column] + dice.between(-110, 110);
            const Vec3 at = beside(x, z + dice.between(-170, 170), depth);
            addSprite(land, "Spire", format("snow/{}", rows[row][column]),
                      {.at = at,
                       .height = dice.between(430, 640),
                       .color = lerp(rgb(0xb4c4dc), rgb(0xe0eaf8), progress(240, 420, depth)) * climbLight(at.z),
                       .layer = far});
        }
    }
}

/// Near rocks, left and right by turns. They leave the view of the pillars free.
void addCrags(Object& land, Dice& dice) {
    constexpr Vec2 places[] = {{-78, 8040},  {92, 8170},  {-105, 8330}, {70, 8480},   {120, 8720}, {-190, 8800},
                               {84, 9010},   {-72, 9130}, {-118, 9360}, {215, 9400},  {-80, 9620}, {96, 9830},
                               {-128, 9900}, {190, 8380}, {-215, 9180}, {-205, 9750}, {205, 9060}, {150, 10080}};
    // Above the tree line the crags are bare, and what ran down them has frozen.
    constexpr float treeLine = 9300;
    int count = 0;
    for (const Vec2 place : places) {
        const bool wooded = place.y < treeLine;
        addSprite(land, "Crag", wooded ? format("snow/crag_{}", count++ % 2 + 1) : "snow/crag_ice",
                  {.at = beside(place.x, place.y, dice.between(52, 85)),
                   .height = dice.between(230, 285),
                   .color = rgb(0xdce8f8) * lerp(white, climbLight(place.y), 0.6f),
                   .layer = SortingLayer::MidgroundDeep});
    }
}

struct CloudBank {
    Range heights, depths;
    int count;
    Color color;
    bool lit = false;  ///< by the light of the climb
};

/// The deeper a cloud lies, the larger it is and the farther out it may be.
void addClouds(Object& land, Dice& dice, const CloudBank& bank) {
    for (int i = 0; i < bank.count; ++i) {
        const float depth = dice.in(bank.depths), view = 50 + depth;
        const float z = lerp(bank.heights.min, bank.heights.max, static_cast<float>(i) / bank.count);
        const Vec3 at = beside(dice.between(-1.2f, 1.2f) * view, z, depth);
        const Color color = bank.color * (bank.lit ? climbLight(z) : white);
        auto& cloud = addSprite(land, "Cloud", format("common/cloud_{}", i % 3 + 1),
                                {.at = at, .width = view * dice.between(0.9f, 1.4f), .color = color, .layer = far});
        auto& drift = cloud.object().add<CloudFloat>();
        drift.leftBound = drift.rightBound = view / 3;
        drift.floatingSpeed = view / dice.between(90, 200);
    }
}

void addMoon(Object& land) {
    const Vec3 at = beside(-560, 11130, 1000);
    addSprite(land, "Moonlight", "common/glow",
              {.at = at - yAxis, .width = 1500, .color = rgb(0x8fb0f0, 0.5f), .blend = Blend::Additive, .layer = far});
    addSprite(land, "Moon", "snow/moon", {.at = at, .width = 270, .color = rgb(0xdde4f2), .layer = far});
}

void addAurora(Object& land) {
    struct Curtain {
        Vec3 at;
        float width, angle, alpha;
    };
    int count = 0;
    for (const Curtain& curtain : {Curtain{beside(520, 10900, 960), 1650, -12, 0.55f},
                                   {beside(-160, 11120, 560), 1100, 9, 0.45f},
                                   {beside(260, 11380, 440), 950, -7, 0.6f},
                                   {beside(-220, 11540, 300), 640, 13, 0.4f}}) {
        auto& sprite = addSprite(land, "Aurora", format("snow/aurora_{}", count++ % 2 + 1),
                                 {.at = curtain.at,
                                  .width = curtain.width,
                                  .color = white.withAlpha(curtain.alpha),
                                  .blend = Blend::Additive,
                                  .layer = far,
                                  .angle = curtain.angle});
        auto& drift = sprite.object().add<CloudFloat>();
        drift.leftBound = drift.rightBound = 120;
        drift.floatingSpeed = 2.f + count;
    }
}

}  // namespace

Object& addMountains(Object& land) {
    Dice dice{51};
    addRanges(land, dice);
    addSpires(land, dice);
    addCrags(land, dice);
    addClouds(land, dice, {{7850, 10200}, {160, 235}, 26, rgb(0xb9cbe2, 0.55f), /*lit=*/true});
    return land;
}

void addLandscape(Object& root) {
    Object& land = addMountains(root.addChild("Snow landscape"));
    addHeavens(land);
    addHermitage(land);
    Dice dice{55};
    addClouds(land, dice, {{10150, 10520}, {260, 700}, 10, rgb(0xa7b8e0, 0.45f)});
    addClouds(land, dice, {{10600, 11650}, {90, 240}, 16, rgb(0x7690c8, 0.3f)});
    // The white heart of the blizzard, just before it breaks.
    addClouds(land, dice, {{9720, 10260}, {110, 190}, 9, rgb(0xf0f4ff, 0.5f)});
    addMoon(land);
    addAurora(land);
}

}  // namespace lirrow::snow
