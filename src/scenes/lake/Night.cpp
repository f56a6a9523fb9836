/*
 * Builds the distant scenery of the lake, hung on the chapter in one pass by addNight. Backdrops
 * sit directly on the chapter and carry their own fading colour curve, while loose sprites stand
 * under one child, Distance, whose opacity curve fades them over the same span of height. Shooting
 * stars and motes thin out by a falling rate instead, and the wisps are given no fade. Farther
 * away means a more negative y. Scattered things use dice with fixed seeds, so the layout depends
 * on the order of the draws.
 */
#include "chapters/light/lake/Atmosphere.h"
#include "chapters/light/lake/StarFields.h"
#include "scenes/World.h"
#include "scenes/lake/Lake.h"

// What is far from the pair: the sky, the open water, the shores and the giants that stand in the haze.

namespace lirrow::lake {
namespace {

/// Everything far away is lost in the mist between these heights of the camera.
constexpr float clearBelow = 470, goneAbove = 640;

// Both keys hold the same hue and differ in alpha alone. The alpha a colour comes with is its full
// strength: the farther shore mist enters at 0.36 and falls from there to 0.
Gradient untilMist(Color color) { return Gradient::eased({{clearBelow, color}, {goneAbove, color.withAlpha(0)}}); }

SpriteRenderer& addFar(Object& group, Picture picture, SpriteLook look) {
    look.layer = SortingLayer::Background;
    return addSprite(group, "Far", picture, look);
}

/// A picture tiled along the horizon, with the share of it that lies below the water.
void addHorizon(Object& chapter, Picture picture, Vec2 tile, float sunk, BackdropLook look) {
    look.tileWidth = tile.x;
    look.tileHeight = tile.y;
    // The foot is the lower edge of the band. Water 1500 high and half sunk starts 750 under the
    // surface; with a share of 1, as for the waves, the whole picture lies below and its top edge
    // meets the surface.
    look.bandFoot = surface - tile.y * sunk;
    addBackdrop(chapter, "Horizon", picture, look);
}

void addHeavens(Object& far) {
    addFar(far, "lake/star_river",
           {.at = {-150, -2400, 800},
            .width = 5600,
            .color = white.withAlpha(0.8f),
            .blend = Blend::Additive,
            .angle = -19});
    addFar(far, "lake/moon", {.at = {-520, -1500, 520}, .width = 900});

    const struct {
        const char* picture;
        Vec3 at;
        float width, period;
    } curtains[] = {{"lake/aurora_1", {420, -1300, 330}, 1800, 13},
                    {"lake/aurora_2", {900, -1200, 760}, 2100, 17},
                    {"lake/aurora_2", {-950, -1250, 300}, 1700, 11},
                    {"lake/aurora_1", {-560, -1150, 980}, 2000, 15}};
    // The periods 11, 13, 15 and 17 share no common factor, so the curtains keep slipping out of
    // step and their joint pattern is very slow to repeat.
    for (const auto& [picture, at, width, period] : curtains) {
        breathe(addFar(far, picture, {.at = at, .width = width, .color = white, .blend = Blend::Additive}), period,
                0.45f);
    }
}

void addTwinklingStars(Object& far) {
    Dice dice{11};
    for (int i = 0; i < 70; ++i) {
        // A braced list is evaluated from left to right, so x is drawn before z, and the colour
        // after both. One more draw in this loop would move and recolour the stars that follow.
        Object& star = far.addChild("TreeCloudStar", {dice.between(-2000, 2000), -1600, dice.between(200, 1600)});
        const Color color = lerp(rgb(0x9fdcff), rgb(0xfff0dc), dice.value()).withAlpha(0.3f);
        addSprite(star, "Sprite", "common/glint",
                  {.width = 13, .color = color, .blend = Blend::Additive, .layer = SortingLayer::Background});
        star.add<TreeCloudStar>();
    }
}

void addShootingStars(Object& chapter) {
    auto& meteors = attachSparks(chapter.addChild("ShootingStars", {300, -1100, 760}), rgb(0xc8f0ff, 0.8f));
    meteors.sortingLayer = SortingLayer::Background;
    meteors.shape = ParticleSystem::Shape::Box;
    meteors.box = {1500, 0, 500};
    meteors.rate = 0.3f;
    meteors.startLifetime = 1.1f;
    meteors.startSize = {5, 7};
    meteors.startVelocity = {-520, 0, -230};
    meteors.stretch = 0.3f;
    auto& air = meteors.object().add<AirAroundCamera>();
    // Reads the rate set above, so it must stay below that line. The meteors stop at the start of
    // the mist, not at goneAbove like the sprites.
    air.rateAt = {{clearBelow, meteors.rate}, {world::mistStart, 0}};
    air.lead = 520;
}

void addShores(Object& chapter, Object& far) {
    addHorizon(chapter, "lake/water", {800, 1500}, 0.5f, {.depth = 1000, .colorAt = untilMist(white)});
    addHorizon(chapter, "lake/mountains", {2900, 725}, 0.5f, {.depth = 900, .colorAt = untilMist(white)});
    addHorizon(chapter, "lake/waves", {1700, 640}, 1, {.depth = 880, .colorAt = untilMist(white), .drift = {9, 0}});
    addHorizon(chapter, "lake/mist", {1500, 110}, 0.4f,
               {.depth = 700, .colorAt = untilMist(rgb(0x6cc8e0, 0.36f)), .drift = {6, 0}});
    addHorizon(chapter, "lake/forest", {1650, 206}, 0.5f, {.depth = 400, .colorAt = untilMist(white)});
    addHorizon(chapter, "lake/mist", {620, 30}, 0.4f,
               {.depth = 200, .colorAt = untilMist(rgb(0x48a4d4, 0.26f)), .drift = {-2.5, 0}});

    breathe(addFar(far, "lake/glade",
                   {.at = {-330, -860, -250},
                    .width = 170,
                    .height = 620,
                    .color = rgb(0x9fe3f2, 0.4f),
                    .blend = Blend::Additive}),
            5, 0.7f);
}

void addGiants(Object& far) {
    const struct {
        float x, depth, height;
    } giants[] = {{-1120, 620, 400}, {-760, 520, 330}, {-560, 680, 260}, {430, 640, 300},
                  {640, 560, 380},   {1050, 660, 420}, {-640, 300, 560}, {-385, 240, 600},
                  {330, 270, 620},   {620, 220, 560},  {880, 320, 600}};
    for (int index = 0; const auto& [x, depth, height] : giants) {
        // Farther giants take the paler colour: depth 220 gives a share of 0.04, depth 680 gives
        // 0.96.
        const Color haze = lerp(rgb(0x0d3a5e), rgb(0x1f6488), progress(200, 700, depth));
        // The picture has to be chosen before the look is filled in, because index++ sits inside
        // that initializer. Pictures alternate while giants 0, 3, 6 and 9 are flipped sideways, so
        // two pictures give four outlines.
        const Picture picture = format("lake/giant_{}", index % 2 + 1);
        const SpriteLook standing{
            .at = {x, -depth, surface}, .height = height, .color = haze, .pivot = foot, .mirrored = index++ % 3 == 0};
        addFar(far, picture, standing);
        auto& mirrored = addFar(far, picture, standing);
        // The copy keeps its foot at the surface, so a negative height hangs it down from the
        // waterline as a reflection.
        mirrored.size.y = -height;
        mirrored.color.a = 0.3f;
    }
}

/// Thin clouds to climb through, so that the height is felt between the trees.
void addWisps(Object& chapter) {
    Dice dice{4};
    for (float z = 90; z < world::stageII; z += 32) {
        // The range of y keeps wisps behind the great trees, at y -8, and in front of the nearest
        // giant, 220 away.
        const Vec3 at{dice.between(-480, 520), -dice.between(40, 170), z};
        const Picture picture = format("common/cloud_{}", dice.whole(1, 4));
        const float width = dice.between(150, 260);
        addSprite(chapter, "Wisp", picture,
                  {.at = at,
                   .width = width,
                   .height = width / 4.5f,
                   .color = rgb(0x4aa8c8, 0.24f),
                   .layer = SortingLayer::MidgroundDeep});
    }
}

void addMotes(Object& chapter) {
    auto& motes = addFireflies(chapter, {0, -12, 0}, {240, 70, 150}, 0);
    motes.startColor = firefly.withAlpha(0.75f);
    motes.prewarm = true;
    auto& air = motes.object().add<AirAroundCamera>();
    // The assignment inside the first key sets the rate to 55 and puts the same number into the
    // curve, so the two agree.
    air.rateAt = {{world::stageII, motes.rate = 55}, {goneAbove, 0}};
    air.lead = 35;
}

}  // namespace

void addNight(Object& chapter) {
    addBackdrop(chapter, "Stars", "common/stars",
                {.depth = 2600,
                 .tileWidth = 3400,
                 .colorAt = untilMist(rgb(0xcfe8ff, 0.8f)),
                 .blend = Blend::Additive,
                 .bandFoot = -200});
    Object& far = chapter.addChild("Distance");
    far.add<FadesWithHeight>().opacityAt = Curve::eased({{clearBelow, 1}, {goneAbove, 0}});
    addHeavens(far);
    addTwinklingStars(far);
    addShootingStars(chapter);
    addShores(chapter, far);
    addGiants(far);
    addWisps(chapter);
    addMotes(chapter);
}

}  // namespace lirrow::lake
