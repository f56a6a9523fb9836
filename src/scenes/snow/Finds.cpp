/*
 * Places the things the pair can find in the snow scene: bubbles, bubble rings, star crystals and
 * warm floors. addFinds repeats the whole set for each lane, and addLane holds the heights at
 * which they stand. The small helpers each build one find with its looks and the component that
 * reacts to the pair. Crystals look up both stars through Utility, so the stars should exist
 * before this runs.
 */
#include "chapters/late/snow/warmth/Finds.h"

#include "core/Utility.h"
#include "core/pair/IntentionTarget.h"
#include "scenes/snow/Snow.h"

namespace lirrow::snow {
namespace {

// Each bubble carries an IntentionTarget, but it is enabled only where lures is true, which
// addBubbles asks for on the first bubble of a string.
void addBubble(Object& parent, Vec3 at, float size, bool lures) {
    Object& bubble = parent.addChild("Bubble", at).setLocalScale(size);
    attachSprite(bubble, "snow/bubble", {.width = 7});
    bubble.add<breakBubble>().rangeMod = 4.5f;

    auto& burst = attachBurst(bubble, iceBlue, 36);
    burst.shape = ParticleSystem::Shape::Ring;
    burst.radius = 3;
    burst.startSpeed = 14;
    burst.speedSpread = 0.7f;
    burst.drag = 2;
    burst.startLifetime = 1.6f;
    burst.startSize = {0.4, 1.1};

    auto& lure = bubble.add<IntentionTarget>();
    lure.myCondition = IntentionTarget::CONDITION::ONLY_GOING_UP;
    lure.range = 16;
    lure.time = 1;
    lure.speed = 12;
    lure.setEnabled(lures);
}

void addBubbleRing(Object& parent, Vec3 at, float size) {
    // A ring in front of the play plane is drawn at 0.3 instead of 0.8, so that it does not hide
    // the play behind it. The same test sets the component's foreground flag, which keeps the two
    // in step.
    const bool inFront = at.y > 0;
    auto& ring = addTurnedSprite(parent, "Bubble ring", "snow/bubble_ring",
                                 {.at = at, .width = 13, .color = white.withAlpha(inFront ? 0.3f : 0.8f)});
    ring.object().setLocalScale(size).add<BubbleCollect>().foreground = inFront;
}

/// A winding string of bubbles to burst, with strays and rings beside it.
void addBubbles(Object& parent, Dice& dice, float lane, Range heights) {
    // The upper height is excluded: 8640 to 8770 gives bubbles at offsets 0 to 119, eight in all.
    // The string swings up to 17 to either side of its lane.
    int count = 0;
    for (float z = heights.min; z < heights.max; z += 17, ++count) {
        const float x = lane + 17 * std::sin((z - heights.min) / 38), size = dice.between(0.7f, 1.25f);
        addBubble(parent, beside(x, z), size, /*lures=*/count == 0);
        if (count % 4 == 2) addBubbleRing(parent, beside(x, z), size * 1.3f);

        // Strays alternate, right on odd counts and left on even ones. The extra ring goes to the
        // opposite side at half the distance, so a stray 30 to the right puts it 15 to the left.
        const float strayX = x + (count % 2 ? 1 : -1) * dice.between(22, 50);
        addBubble(parent, beside(strayX, z + 6), dice.between(0.5f, 1), /*lures=*/false);
        if (count % 5 == 1) addBubbleRing(parent, beside(x + (x - strayX) / 2, z, -18), 0.9f);
    }
}

void addStarCrystal(Object& parent, Vec3 at) {
    addGlow(parent, "Crystal glow", 26, iceBlue.withAlpha(0.45f), at - yAxis);
    Object& object = addSprite(parent, "Crystal", "snow/crystal", {.at = at, .height = 11}).object();
    addSprite(object, "Rime", "snow/crystal",
              {.height = 11, .color = rgb(0x40587c), .blend = Blend::Additive, .order = 1});
    auto& glitter = attachSparks(object, paleGold, "common/glint");
    glitter.shape = ParticleSystem::Shape::Disc;
    glitter.radius = 5;
    glitter.rate = 9;
    glitter.startSpeed = 2;
    glitter.startLifetime = 1.8f;
    glitter.startSize = {1, 2.4};

    auto& crystal = object.add<CrystalCollect>();
    crystal.playerTr = {Utility::GetATr(), Utility::GetBTr()};
    crystal.collectRange = 14;
    // The star is made now but kept inactive, so the crystal already holds the one it is to
    // release.
    crystal.myStar = addRisingStar(parent, at + zAxis * 6).setActive(false);
}

void addWarmFloor(Object& parent, Vec3 at) {
    Object& hearth = parent.addChild("Warm floor", at);
    addGlow(hearth, "Light_Back", 8, rgb(0xc87430), -yAxis);
    addGlow(hearth, "Ember", 13, amber.withAlpha(0.6f), -yAxis);
    Object& floor = addSprite(hearth, "Floor", "snow/symbol", {.width = 12}).object();
    floor.add<AudioSource>("sounds/warm_floor");
    // The spin starts disabled, so the floor lies still at first.
    floor.add<TestLv3Spin>().setEnabled(false);
    floor.add<WarmFloorActivate>();
}

// The places are offsets from the lane, so crystals and floors form the same pattern in each one.
void addLane(Object& finds, Dice& dice, float lane) {
    for (const Range heights : {Range{8640, 8770}, {8850, 8970}, {10560, 10750}, {11480, 11620}}) {
        addBubbles(finds, dice, lane, heights);
    }
    for (const Vec2 place : {Vec2{-10, 9010}, {34, 9045}, {-38, 9070}, {8, 9100}, {10, 10860}, {-24, 10920}}) {
        addStarCrystal(finds, beside(lane + place.x, place.y));
    }
    for (const Vec2 place : {Vec2{-12, 8170},
                             {16, 8215},
                             {-6, 8262},
                             {30, 8290},
                             {-8, 11000},
                             {18, 11050},
                             {-16, 11100},
                             {6, 11150},
                             {0, 11730}}) {
        addWarmFloor(finds, beside(lane + place.x, place.y));
    }
}

}  // namespace

void addFinds(Object& root) {
    Object& finds = root.addChild("Finds");
    // All lanes draw from one seeded Dice, so their bubbles differ from each other. An added or
    // removed draw shifts every later bubble.
    Dice dice{53};
    for (const float lane : lanes) addLane(finds, dice, lane);
}

}  // namespace lirrow::snow
