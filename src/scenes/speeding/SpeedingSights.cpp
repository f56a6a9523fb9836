/*
 * Lays out the scenery of the run by z, the height along it, with depth going into negative y.
 * Sky, frost and loading cover hang from the root, while the sights hang from a child of the
 * chapter. The builders share addClouds and addLight, and scatter things with Dice whose seeds are
 * constants or come from positions. The layout is therefore the same in each build, until a seed,
 * a range or the order of the draws changes.
 */
#include "chapters/late/speeding/Swift.h"
#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/system/Log.h"
#include "scenes/World.h"
#include "scenes/kit/Kit.h"
#include "scenes/speeding/Speeding.h"

namespace lirrow {
namespace {

using namespace world;

constexpr SortingLayer behind = SortingLayer::MidgroundDeep;

// The middle colour sits at 0.45, a little below halfway.
Gradient skyOf(std::uint32_t low, std::uint32_t middle, std::uint32_t high) {
    return {{0, rgb(low)}, {0.45, rgb(middle)}, {1, rgb(high)}};
}

/// Clouds at one distance: on both sides in turn, leaving a lane free.
struct CloudTier {
    // Depth is positive here and negated on placing. The least `aside` keeps cloud centres off the
    // lane, not their edges: a near cloud 180 wide and 85 aside still reaches 5 past the centre
    // line.
    Range depth, width, aside;
    float spacing, opacity;
};

constexpr CloudTier farClouds{{420, 560}, {420, 620}, {60, 620}, 105, 0.45f};
constexpr CloudTier middleClouds{{150, 260}, {200, 300}, {90, 330}, 80, 0.85f};
constexpr CloudTier nearClouds{{25, 70}, {120, 180}, {85, 190}, 105, 1};

void addClouds(Object& parent, std::string_view light, const CloudTier& tier, Range heights, Color tint = white) {
    // The seed is the lower height plus the spacing, so the first three dusk calls get 3855, 3680
    // and 3755. Moving a range's lower end or changing the spacing reshuffles its clouds.
    Dice dice(static_cast<std::uint64_t>(heights.min + tier.spacing));
    int side = 1;
    // Steps vary from 0.6 to 1.4 of the spacing, which for 80 is 48 to 112. The first cloud lies
    // exactly at the lower height, and an empty range gives none.
    for (float z = heights.min; z < heights.max; z += tier.spacing * dice.between(0.6f, 1.4f), side = -side) {
        const Picture picture = format("speeding/{}_cloud_{}", light, dice.whole(1, 4));
        // Drawn ahead of the look because the height is a share of it: a cloud 200 wide is 68 to
        // 116 high.
        const float width = dice.in(tier.width);
        addSprite(parent, "Cloud", picture,
                  {.at = {centreX + side * dice.in(tier.aside), -dice.in(tier.depth), z},
                   .width = width,
                   .height = width * dice.between(0.34f, 0.58f),
                   .color = tint.withAlpha(tier.opacity),
                   .layer = behind,
                   .mirrored = dice.value() < 0.5f});
    }
}

void addLight(Object& parent, Picture picture, SpriteLook look) {
    // The look is a copy, so these two settings replace whatever the caller gave without changing
    // the caller's own.
    look.blend = Blend::Additive;
    look.layer = behind;
    addSprite(parent, "Light", picture, look);
}

void addRushingAir(Object& parent) {
    constexpr float from = speedingLights + 100, to = lv5Loading;
    addBackdrop(
        parent, "Stars", "common/stars",
        {.depth = 3000, .tileWidth = 4600, .colorAt = shownBetween(4700, 6800, 700, white), .blend = Blend::Additive});
    // The first and last stops have alpha 0, so the cirrus starts unseen at stageIV and is gone at
    // lv5Loading.
    addBackdrop(parent, "Cirrus", "speeding/cirrus",
                {.depth = 330,
                 .tileWidth = 520,
                 .tileHeight = 900,
                 .colorAt = {{stageIV, rgb(0xff9d80, 0)},
                             {from, rgb(0xff9d80, 0.16f)},
                             {5000, rgb(0x9a70ff, 0.13f)},
                             {6200, rgb(0x2a90ff, 0.16f)},
                             {7300, rgb(0xa8dcff, 0.26f)},
                             {to, rgb(0xa8dcff, 0)}},
                 .drift = {0, -90},
                 .blend = Blend::Additive,
                 .layer = behind});
    addBackdrop(parent, "Streaks", "speeding/streaks",
                {.depth = 20,
                 .tileWidth = 190,
                 .tileHeight = 230,
                 .colorAt = shownBetween(from, to - 200, 200, rgb(0xdff2ff, 0.55f)),
                 .drift = {0, -70},
                 .blend = Blend::Additive,
                 .layer = SortingLayer::Midground});
}

void addDuskClouds(Object& parent) {
    addClouds(parent, "dusk", farClouds, {3750, 4500});
    addClouds(parent, "dusk", middleClouds, {3600, 4500});
    addClouds(parent, "dusk", nearClouds, {3650, 4400});
    // The middle tier goes on above 4500 in a bluer tint. Its new lower height also gives it
    // another seed, 4580, so it does not repeat the pattern below.
    addClouds(parent, "dusk", middleClouds, {4500, 4800}, rgb(0xa8a8f0));
}

void addFlock(Object& parent, Vec3 at, int birds, Color color) {
    Dice dice(static_cast<std::uint64_t>(at.z));
    for (int i = 0; i < birds; ++i) {
        const int pairInLine = (i + 1) / 2;  // 0 leads, then pairs fan out behind
        // Birds 1 and 2 share rank 1, at 11 to the left and right and 42 behind; birds 3 and 4 are
        // 22 aside and 84 behind. An odd number of birds fills the last pair, as 13 does with a
        // leader and six pairs.
        const float rank = pairInLine, side = i % 2 == 0 ? 1 : -1;
        const Vec3 inFormation{side * rank * 11 + dice.between(-4, 4), dice.between(-25, 25), -rank * 42};
        auto& bird =
            addSprite(parent, "Swift", "speeding/swift",
                      {.at = at + inFormation, .width = 8, .color = color, .blend = Blend::Additive, .layer = behind});
        // Within a flock the phases differ by at most 1.6, so the birds move nearly together,
        // while at.z sets the flocks apart from one another.
        bird.object().add<Swift>().phase = dice.between(0, 1.6f) + at.z;

        auto& wake = bird.object().add<TrailRenderer>();
        wake.material = {.picture = "stars/ribbon", .blend = Blend::Additive, .color = color.withAlpha(0.4f)};
        wake.sortingLayer = behind;
        wake.time = 0.5f;
        wake.pointSpacing = 3;
        wake.width = {{0, 1.6f}, {1, 0.4f}};
    }
}

// The glow and the moon have fixed x positions; the flocks and the clouds are measured from
// centreX and move with it.
void addMoonrise(Object& parent) {
    addLight(parent, "common/glow", {.at = {560, -1210, 5000}, .width = 2200, .color = rgb(0xb070d0, 0.5f)});
    addSprite(parent, "Moon", "speeding/moon", {.at = {690, -1200, 5100}, .width = 1150, .layer = behind});
    addFlock(parent, {centreX - 55, -70, 4750}, 13, rgb(0xffe0c0, 0.9f));
    addFlock(parent, {centreX + 70, -130, 5350}, 17, rgb(0xcfe4ff, 0.8f));
    addClouds(parent, "night", {{200, 380}, {260, 400}, {150, 420}, 170, 0.7f}, {4900, 5700}, rgb(0xe0b8ff));
}

void addAurora(Object& parent) {
    Dice dice{57};
    for (int i = 0; i < 6; ++i) {
        // The offset and the width both grow with the depth, so deeper curtains spread wider: at
        // 400 deep one stands 220 to 340 aside and is 640 to 840 wide.
        const float depth = dice.between(380, 800), side = i % 2 == 0 ? -1 : 1;
        addLight(parent, format("speeding/aurora_{}", 1 + i % 2),
                 {.at = {centreX + side * depth * dice.between(0.55f, 0.85f), -depth, 5900 + 170 * i},
                  .width = depth * dice.between(1.6f, 2.1f),
                  .color = white.withAlpha(dice.between(0.55f, 0.85f)),
                  .angle = -side * dice.between(4, 16),
                  .mirrored = i % 3 == 0});
    }
    addClouds(parent, "night", middleClouds, {5700, 5950});
    addClouds(parent, "night", {{40, 110}, {140, 220}, {110, 220}, 190, 0.95f}, {5600, 6900});
    addClouds(parent, "night", middleClouds, {6700, 7100});
}

void addWindRibbons(Object& parent) {
    Dice dice{31};
    // Gaps of 70 to 150 over 2100 units make roughly 14 to 30 ribbons. The tint is violet at 5200
    // and reaches pale cyan at 6400.
    for (float z = 5200; z < 7300; z += dice.between(70, 150)) {
        addLight(parent, "speeding/silk",
                 {.at = {centreX + dice.between(-150, 150), -dice.between(20, 130), z},
                  .height = dice.between(240, 340),
                  .color = lerp(rgb(0x9a8cff, 0.6f), rgb(0x7fe8ff, 0.7f), progress(5200, 6400, z)),
                  .mirrored = dice.value() < 0.5f});
    }
}

}  // namespace

void addSpeedingSky(Object& root) {
    // The keys are heights and must cover the run from dusk to cloud. At 6900 the low and middle
    // colours are equal, so that sky is flat up to 0.45.
    addSky(root, {{3650, skyOf(0xd8706a, 0x8c3e7a, 0x45276e)},
                  {4400, skyOf(0xa8487f, 0x552c80, 0x241c62)},
                  {5200, skyOf(0x4a2f8f, 0x201d6c, 0x0d1048)},
                  {6100, skyOf(0x0f2f96, 0x091a66, 0x050c3c)},
                  {6900, skyOf(0x0830a8, 0x0830a8, 0x0a2484)},
                  {7450, skyOf(0x1448c0, 0x306cd4, 0x6f9fe4)},
                  {7750, skyOf(0x6f8fb8, 0x5f7c9f, 0x4c6584)}});

    Object& frost = root.addChild("FrostClouds");
    addLight(frost, "speeding/ice_halo",
             {.at = {centreX - 290, -420, 7150}, .width = 680, .color = white.withAlpha(0.7f)});
    // A deeper tinted tier lies behind a nearer white one that is packed closer, 32 apart against
    // 50. Both end at 7620.
    addClouds(frost, "frost", {{150, 260}, {200, 300}, {60, 330}, 50, 0.85f}, {7200, 7620}, rgb(0xb4d0ff));
    addClouds(frost, "frost", {{25, 90}, {130, 200}, {50, 190}, 32, 1}, {7280, 7620});
}

Object& addLoadingCover(Object& root) {
    Object& cover = root.addChild("Lv5LoadingCover", {centreX, 0, lv5Loading});
    addSprite(cover, "Veil", "speeding/veil",
              {.at = {0, 0, 160}, .width = 2400, .height = 800, .layer = SortingLayer::Foreground, .order = 900});

    Dice dice{76};
    for (int wisp = 0; wisp < 44; ++wisp) {
        // Wisps rise evenly from -230 to 157, just short of the veil at 160.
        const float z = -230 + 9.f * wisp;
        addSprite(cover, "Wisp", format("common/cloud_{}", 1 + wisp % 3),
                  {.at = {dice.between(-170, 170), dice.between(0, 25), z},
                   .width = dice.between(110, 190),
                   .color = rgb(z > -90 && wisp % 2 == 0 ? 0xaec4e6 : 0xf4f8ff, 0.7f),
                   .layer = SortingLayer::Foreground,
                   .order = 901});
    }
    return cover;
}

void addSpeedingSights(Object& chapter) {
    Object& sights = chapter.addChild("Sights");
    addRushingAir(sights);
    addDuskClouds(sights);
    addMoonrise(sights);
    addAurora(sights);
    addWindRibbons(sights);
}

}  // namespace lirrow
