/*
 * Builds one long level, 2000 high, from stretches stacked by height: figures to complete, a
 * storm, a calm above it, snow, a nebula and the last rise to the finish. Heights are mostly
 * written as offsets from shared constants, so moving one constant shifts its stretch and may
 * close the gap to the next. buildConstellations makes the stage and the finish first, since the
 * controller needs the finish and the pieces look for the stars. Random places come from dice with
 * fixed seeds, so the level is the same each time.
 */
#include "chapters/light/charged_stars/FallenStars.h"
#include "chapters/light/charged_stars/SymbolStars.h"
#include "chapters/light/checkpoints/EndHInt.h"
#include "chapters/light/storm/IgniteStar.h"
#include "chapters/light/storm/LightRing.h"
#include "core/effects/CloudSplash.h"
#include "core/effects/Shimmers.h"
#include "engine/physics/Collider.h"
#include "legacy/prototypes/Pieces.h"
#include "legacy/texts/Tutorials.h"
#include "scenes/early/Constellations.h"
#include "scenes/early/EarlyScenes.h"
#include "scenes/early/Lands.h"
#include "scenes/early/Pieces.h"

namespace lirrow::early {
namespace {

// The stretches are those of the prototype's music.
constexpr float stormFrom = 200, calmFrom = 520, snowFrom = 650, lastCeiling = 1100, nebulaFrom = 1520;
// The land reaches 500 beyond this, and the company of far stars stops 200 short of it.
constexpr float summit = 2000;

/// Bursts at a star's touch.
class Bubble : public Behaviour {
    // Only the picture is switched off: the object, its collider and its children stay, and the
    // star's mybubble still refers to it. A second touch changes nothing. The tag is the one that
    // addPlayer gives, so reflections burst no bubble.
    void onTriggerEnter(Object& other) override {
        if (other.tag() == "Player") object().get<SpriteRenderer>().setEnabled(false);
    }
};

void addFigures(Object& root) {
    // Counted in height, the steps give as many places as the figure has points: 55, 89, 123 and
    // 157 for the first four, then five from 300 to 476 and four from 930 to 1056. Change points,
    // range and step together. The places also lie below the height that stands first in each row.
    const Figure figures[] = {
        {stormFrom, {{0, 26}, {19, 8}, {2, -24}, {-17, 6}}, windingWay({55, 160}, 34, 14)},
        {calmFrom, {{-30, 18}, {-22, -14}, {22, -14}, {30, 18}, {0, 2}}, windingWay({300, 480}, 44, 18)},
        {lastCeiling, {{-28, -10}, {-2, 24}, {30, -4}, {2, 2}}, windingWay({930, 1060}, 42, 16), /*isSoft=*/true},
    };
    addConstellations(root, figures);
}

template <std::derived_from<IgniteStar> Kind>
Kind& addSleepingStar(Object& root, Vec3 at, float scale) {
    // The body is made first and Kind added to it, so one function serves the big stars and the
    // small ones.
    auto& star = addChargedStarBody(root, at, frost).setLocalScale(scale).add<Kind>();
    star.playerTr = findStars();
    star.startBrightness = 0.1f;
    return star;
}

/// Two big stars, and a string of small ones that burns for good once both are lit.
void addStarString(Object& root, Vec3 from, Vec3 to) {
    // Both ends must exist before the small stars, as each of these is given the pair of them.
    const std::array<Ref<Object>, 2> ends{addSleepingStar<IgniteStar>(root, from, 0.9f).object(),
                                          addSleepingStar<IgniteStar>(root, to, 0.9f).object()};
    // Even steps that leave out the ends: between {-14, 0, 560} and {12, 0, 610} the first small
    // star is at {-8.8, 0, 570}.
    for (const float along : {0.2, 0.4, 0.6, 0.8})
        addSleepingStar<IgniteStar_small>(root, lerp(from, to, along), 0.4f).bigStars = ends;
}

/// A band of cloud that can be crossed only close together, under a ring of light.
void addRingPassage(Object& root, float z) {
    Object& ring = root.addChild("LightCircle").setLocalScale(2.8f);
    // On this layer the ring can be touched by falling stars, whereas the band below is kept off
    // it.
    ring.layer = weatherLayer;
    attachSprite(ring, "snow/bubble",
                 {.width = 6.5f, .color = frost.withAlpha(2), .blend = Blend::Additive, .order = 2});
    ring.add<SphereCollider>().solid = true;
    auto& light = ring.add<LightCircle>();
    light.playerTr = findStars();
    light.CircleRange = 10;

    // 1200 wide, so that there is no way round it.
    Object& band = addCloud(root, "Cloud_band", zAxis * z, {{1200, 22}, "city/storm_cloud_1", rgb(0xa8a0d0)});
    band.layer = 0;  // a falling star that passes must not call up the ring
    auto& cloud = band.add<DarkCloudCircle>();
    cloud.myCircle = ring;
    cloud.darkcloudTime = 6;
}

void addStorm(Object& root) {
    addRingPassage(root, stormFrom + 65);
    // A fixed seed, so that each cloud drifts the same way every time the level is built.
    Dice dice{19};
    for (const Vec3 at : strewn({310, calmFrom - 90}, 60)) {
        // Clouds within 34 of the middle are left out, which keeps a lane open up the centre. The
        // others drift slowly, either left or right.
        if (std::abs(at.x) > 34) addDarkCloud(root, at).object().add<CloudMoving>().speed = dice.between(-0.3f, 0.3f);
    }
    addRainCloud(root, "Leaves", {-6, 0, 366}, {{16, 7}, "network/billows_2", rgb(0x3c8890)}).add<LeafRevive>();
    letFall(addWaitingStar<FallenStarAuto>(root, {-30, 0, 380}, ember));
    letFall(addWaitingStar<InteractStar>(root, {35, 0, 450}, ember));
}

void addBubbleStar(Object& root, Vec3 at) {
    Object& bubble =
        addSprite(root, "Bubble", "snow/bubble", {.at = at, .width = 16, .blend = Blend::Additive}).object();
    // A little inside the picture, whose half width is 8, so the bubble bursts when a star is just
    // within its rim.
    bubble.add<SphereCollider>(7);
    bubble.add<Bubble>();
    addGlow(bubble, "Breath", 7, amber.withAlpha(0.5f)).object().add<BubbleStarBreath>();
    // The star is a neighbour of the bubble and not its child, so hiding the bubble leaves it
    // visible. It comes second because mybubble needs the finished object.
    auto& star = addWaitingStar<FallenStarAuto>(root, at, amber);
    star.notFollow = false;
    star.bubbleStar = true;
    star.mybubble = bubble;
}

void addCalm(Object& root) {
    Object& floor = root.addChild("Calm");
    for (const Vec3 at : strewn({calmFrom + 30, snowFrom}, 75)) addWhiteCloud(floor, at).add<ClearWhiteCloud>();
    // A second layer 20 behind the play plane, with clouds twice as wide and further apart, gives
    // the calm some depth.
    for (const Vec3 at : strewn({calmFrom + 60, snowFrom}, 120))
        addWhiteCloud(floor, at - yAxis * 20, {60, 20}).add<WhiteCloudTransparancy>();
    addStarString(floor, {-14, 0, 560}, {12, 0, 610});
    for (const float x : {-12, 12}) addWaitingStar<SymbolActivateStar>(floor, {x, 0, 635}, frost);
    addFloatingFloor(root, snowFrom);

    // One recipe for both the splashes and the exit cloud, so that their puffs look alike.
    const Template puff{"CloudPuff", [](Object& splash) {
                            auto& mist = attachSparks(splash, frost.withAlpha(0.1f), "common/cloud_1");
                            mist.startSize = {5, 9};
                            splash.add<CloudSplashObject>();
                        }};
    floor.add<CloudSplash>().splashes = {puff};
    // Lies 25 above the floating floor and, being 1200 wide, cannot be passed at the side.
    addWhiteCloud(floor, zAxis * (snowFrom + 25), {1200, 10}).add<ExitCloud>().parTr = {puff};
}

void addSnowStar(Object& root, Vec3 at) {
    auto& star = addWaitingStar<FallingStarToSnow>(root, at, frost);
    letFall(star);
    star.ToSnowHeight = 900;
    for (const char* name : {"Snow", "SnowTrail"}) {
        auto& flakes = attachSparks(star.object().addChild(name), frost, "stars/flake");
        // Both emitters are made silent, so the star sheds no flakes until something turns them
        // on.
        flakes.emitting = false;
        flakes.startLifetime = 2.5f;
        flakes.startSpeed = 2;
        flakes.startSize = {0.6, 1.5};
    }
}

void addSnow(Object& root) {
    for (const Vec3 at : strewn({snowFrom + 60, nebulaFrom - 160}, 120)) addSnowyCloud(root, at, {56, 16});
    for (const Vec3 at : {Vec3{-25, 0, 860}, {30, 0, 1010}, {0, 0, 1240}}) addSnowStar(root, at);
    // Bubble stars fill 740 to 880 and then 1170 to 1400. The gap belongs to the third figure,
    // whose places lie between 930 and 1060.
    for (const Vec3 at : windingWay({740, 880}, 70, 12)) addBubbleStar(root, at);
    for (const Vec3 at : windingWay({1170, 1400}, 110, 12)) addBubbleStar(root, at);
    addStarString(root, {10, 0, 1210}, {-12, 0, 1255});
    addFloatingFloor(root, nebulaFrom - 90);
}

/// The pointer leads to a light in the nebula that can never be reached.
void addFalseGoal(Object& root) {
    Object& goals = root.addChild("FalseGoal");
    // The light hangs at 1655, inside the nebula, while the pointer starts at 1400, below it.
    Object& goal = addGlow(goals, "Light", 70, amber, zAxis * (nebulaFrom + 135)).object();
    goal.add<EndHintRandomizer>();
    goal.add<BackgroundTurnDark>();
    auto& hint = root.addChild("EndHint", zAxis * (nebulaFrom - 120)).add<EndHInt>();
    hint.endHint = addPointer(hint.object(), goals);
    hint.bTr = Utility::GetBTr();
}

/// Stars far behind the pair's way, out of its reach. In the last rise each one that it passes joins it.
void addCompany(Object& root) {
    Dice dice{23};
    // Heights run 120, 165 and so on up to 1785, which makes 38 stars.
    for (float z = 120; z < summit - 200; z += 45) {
        // Values in braces are worked out from left to right, so x is drawn before y, and the same
        // seed gives the same places.
        const Vec3 at{dice.between(-70, 70), dice.between(-46, -24), z};
        auto& star = addWaitingStar<InteractStar>(root, at, rgb(0x8fb4ff));
        star.object().setLocalScale(0.5f);
    }
}

}  // namespace

void buildConstellations(Object& root) {
    auto& controller = addGame<CharControl_upanddown2>(root, moonlit);
    // The finish serves twice: it ends the game, and it is the point that the controller steers
    // its ending by.
    controller.endPointTr = addFinish(root, summit);
    addLakeside(root, summit + 500);
    root.addChild("Hints").add<Tutorial>().TutoFont = lettering;
    addFigures(root);
    addStorm(root);
    addCalm(root);
    addSnow(root);
    addFalseGoal(root);
    addNebula(root, nebulaFrom);
    addCompany(root);
    addEdges(root);
    addPrototypeMusic(root);
    addPrototypeWeather(root);
}

}  // namespace lirrow::early
