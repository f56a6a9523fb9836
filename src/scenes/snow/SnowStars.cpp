/*
 * Places the stars of the snow chapter, some as finished objects and some as templates that
 * generators receive. One small star, a sprite with a trail of sparks, is the base of the rising
 * stars, the guiding star and the stair stars. The frozen and the moving stars share one builder
 * and differ in what is set on their component afterwards. Frozen stars also need the tower
 * symbol, so the stairs have to exist first.
 */
#include "chapters/late/snow/pillars/PillarBeams.h"
#include "chapters/late/snow/stars/SnowStarAI.h"
#include "chapters/late/snow/stars/Spawners.h"
#include "chapters/late/snow/stars/StationStars.h"
#include "scenes/snow/Snow.h"

namespace lirrow::snow {
namespace {

// At 26 sparks a second and 1.5 seconds each, about 39 are alive at once. Each drifts only about
// one unit, so the trail shows where the star has been.
void attachStarTrail(Object& object, Color color) {
    auto& trail = attachSparks(object, color);
    trail.rate = 26;
    trail.startLifetime = 1.5f;
    trail.startSpeed = 0.7f;
    trail.startSize = {0.25, 0.65};
    trail.sizeOverLife = {{0, 1}, {1, 0.3f}};
}

Template frozenTrailPiece() {
    return {"Frozen spark", [](Object& piece) {
                attachSprite(piece, "common/spark",
                             {.width = 1, .color = iceBlue.withAlpha(0.35f), .blend = Blend::Additive});
            }};
}

}  // namespace

void attachSmallStar(Object& star, Color color) {
    attachSprite(star, "snow/star", {.width = 3, .color = color, .order = 2});
    attachStarTrail(star, color);
}

Object& addRisingStar(Object& parent, Vec3 at) {
    Object& star = parent.addChild("Rising star", at);
    attachSmallStar(star, paleGold);
    addGlow(star, "RisingStarBackLight", 13, amber.withAlpha(0.7f));
    // The shards stand at 100, 220 and 340 degrees, a third of a turn apart, and each sprite is
    // turned by the same angle as its place. They start at alpha 0, so a new star looks whole.
    for (const int i : {1, 2, 3}) {
        const float angle = 120.f * i - 20;
        addSprite(star, format("SnowLevelIceStar{}", i), format("snow/shard_{}", i),
                  {.at = Rotation::euler(0, angle, 0) * zAxis * 1.1f,
                   .width = 4.6f,
                   .color = white.withAlpha(0),
                   .order = 1,
                   .angle = angle});
    }
    star.add<SnowRisingStar>();
    return star;
}

Template snowStar() {
    return {"Snow star", [](Object& star) {
                attachStarTrail(star.addChild("BlueTrail"), white);
                // Both glows start at alpha 0, so a new star shows just its shape, core and trail
                // until they are raised.
                addGlow(star, "LightYellow", 22, amber.withAlpha(0));
                addGlow(star, "LightYellowCore", 8, paleGold.withAlpha(0));
                addSprite(star, "StarShape", "snow/star", {.width = 3, .blend = Blend::Additive});
                addSprite(star, "StarCore", "common/spark", {.width = 2.5f, .blend = Blend::Additive});
                star.add<SnowStarAI>();
            }};
}

/// Each still hangs at the end of the trail that it drew.
void addFrozenStars(Object& root, Object& towerSymbol) {
    Object& frozen = root.addChild("Frozen stars");
    // The first six hang within 40 units of the centre line, the last four at least 90 away from
    // it.
    for (const Vec2 place : {Vec2{-26, 9470},
                             {8, 9505},
                             {40, 9540},
                             {-10, 9580},
                             {28, 9810},
                             {-34, 9900},
                             {-120, 9440},
                             {105, 9490},
                             {-90, 9700},
                             {135, 9720}}) {
        auto& star = addRisingStar(frozen, beside(place.x, place.y)).get<SnowRisingStar>();
        star.BeginWithFrozen = true;
        star.myTargetSnowFloor = towerSymbol;
        // The trail is a sibling of the star at the same place, not its child, so it does not move
        // along with the star.
        frozen.addChild("Frozen trail", beside(place.x, place.y)).add<DeadTrailGenerator>().trialPrefab =
            frozenTrailPiece();
    }
}

void addSnowStars(Object& root) {
    Object& stars = root.addChild("Snow stars");
    Dice dice{54};
    // They set out with the chapter, and overtake the pair one after another.
    for (int i = 0; i < 12; ++i) {
        // Stars 0, 4 and 8 get depth 0; the other nine draw 22 to 60. Depth is drawn before the
        // sideways place, so one more or one fewer draw here shifts all later stars.
        const float depth = i % 4 == 0 ? 0 : dice.between(22, 60);
        Object& star = addRisingStar(stars, beside(dice.between(-70, 70), world::stageV - 120 - 55.f * i, depth));
        // A drawn depth is at least 22, so this test picks out the three stars at depth 0 and
        // makes them the faster ones.
        star.get<SnowRisingStar>().SnowRisingStarSpeed = depth > 0 ? 15 : 21;
    }

    Object& guide = stars.addChild("Guiding star", beside(-10, 8560));
    attachSmallStar(guide, paleGold);
    addGlow(guide, "Glow", 20, amber.withAlpha(0.6f));
    guide.add<SnowLevelRisingStar>();

    for (const float x : {-30.f, 0.f, 30.f}) {
        stars.addChild("Rising stars", beside(x, world::stormEnd)).add<RisingStarGenerator>().RisingStarPrefab =
            snowStar();
    }
    // Both generators cover the same heights and differ only in the background flag.
    for (const bool behind : {false, true}) {
        auto& falling = addStretch(stars, "Falling stars", {world::stageVI - 250, world::asteroids - 400})
                            .add<FallingStarGenerator>();
        falling.fallingStarPrefab = snowStar();
        falling.isInBackground = behind;
    }
}

}  // namespace lirrow::snow
