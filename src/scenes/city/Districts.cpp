/*
 * Fills the city's five districts with their buildings, lamps and puzzles. Each build function
 * keeps one order: a building, its lamps, then its facades, and the neighbours last, because a
 * facade gathers the lamps it finds at that moment and neighbours draw theirs from the finished
 * route. Lamps join the district's route through addStop, and aids for the companion join its
 * guides through addGuide; District later searches the first list and switches the second on and
 * off. The symbol towers and the observatory have no lamps to touch, so a Kindling lights theirs
 * from the puzzle's own state.
 */
#include "chapters/light/city/SubLevels.h"
#include "chapters/light/city/SymbolPuzzles.h"
#include "chapters/light/towers/SymbolStars.h"
#include "core/pair/IntentionTarget.h"
#include "scenes/World.h"
#include "scenes/city/Pieces.h"

namespace lirrow::city {
namespace {

using enum Lights::TRIGGER;

/// A thread that shows faintly while `lamp` waits, and shines once it is lit.
void joinWithThread(Object& parent, Vec3 from, Vec3 to, Lights& lamp, float waiting) {
    // LampGlow writes the thread's alpha every frame, so the thread can start unseen. With
    // `waiting` at 0 it stays so until the lamp is full.
    auto& glow = addThread(parent, from, to).object().add<LampGlow>();
    glow.lamp = lamp;
    glow.waiting = waiting;
}

// The order of calls becomes the order of the route and must run from the bottom up: nextLamp
// offers the first dark entry, and ShowWhole takes the front and the back as the two ends of the
// way.
Lights& addStop(Site& site, Lights& lamp) { return site.district.route.emplace_back(lamp); }

/// Switched on when its district comes up.
void addGuide(Site& site, Behaviour& guide) {
    // District::Play enables the whole list at once, and disables it again when the sub-level is
    // complete.
    guide.setEnabled(false);
    site.district.guides.emplace_back(guide);
}

// `steps` is the parent of the "Step" objects, not a step itself. Each of those has a child named
// "halflight_b".
void addStairGuide(Site& site, Object& steps, bool restartFromFirst) {
    auto& guide = steps.add<AIClimbStairs>();
    guide.restartFromFirst = restartFromFirst;
    addGuide(site, guide);
}

/// Sends the companion to a spot once, when it comes within `range` of it: from below at any time, from above only
/// while the pair is together.
struct Call {
    float range;
    float time = 3;  ///< to get there
};

// `at` is local to `parent`, so a call hung on a lamp with {} sits right on that lamp.
void callCompanion(Site& site, Object& parent, Vec3 at, const Call& call) {
    auto& marker = parent.addChild("IntentionTarget", at).add<IntentionTarget>();
    marker.range = call.range;
    marker.time = call.time;
    marker.myCondition = IntentionTarget::CONDITION::DIVE_ONLY_WHEN_CLOSE;
    addGuide(site, marker);
}

/// The rose window over a symbol is the puzzle; its building only follows.
Lv3SubLevelActivated& addRose(Object& building, Vec3 at) {
    Object& rose = addSprite(building, "Rose", "city/rose",
                             {.at = at, .width = 13, .color = gold.withAlpha(0.6f), .blend = Blend::Additive})
                       .object();
    addGlow(rose, "Ulightup", 70, white.withAlpha(0));
    // Status and puzzle both sit on the rose, which is why a symbol tower gets no makePuzzle.
    rose.add<Lv3SubLevelStatus>();
    auto& puzzle = rose.add<Lv3SubLevelActivated>();
    puzzle.original = "city/rose_lit";
    puzzle.waitstarTime = 0.6f;
    return puzzle;
}

// `stars` run from the bottom up in the tower's own space and must not be empty: the last one is
// where the rose goes, and the one at size / 2, the third of four, is the camera's focus.
void addSymbolTower(Site& site, const Design& design, Vec3 at, const std::vector<Vec3>& stars) {
    Object& tower = addBuilding(site, "SymbolTower", at, stars[stars.size() / 2]).object();
    const Vec3 top = stars.back();
    auto& rose = addRose(tower, top);
    rose.myStar = addHiddenStar(tower, top, zAxis * design.height);
    // The offset of -top cancels the rose's own place, so star places mean the same here as under
    // the tower. With the rose at z 88, a star given at z 35 sits 53 below it, level with its
    // lamp.
    Object& symbol = rose.object().addChild("Symbol", -top);
    Ref<Object> last;
    for (const Vec3 place : stars) {
        auto& star = addSymbolStar(symbol, place);
        auto& lamp =
            addStop(site, addLamp(lampsOf(tower), "Lamp", place, NONE, {.setting = "city/setting_small", .size = 7}));
        // The function outlives this loop, so it holds a Ref of its own instead of the local
        // reference.
        lamp.object().add<Kindling>().isDue = [star = Ref(star)] { return star->Constellationcharged; };
        callCompanion(site, lamp.object(), {}, {.range = 20});
        // The first star has none before it, so four stars give three pairs of threads: one under
        // the symbol with a starLine between the two stars, and one under the tower that follows
        // the upper lamp.
        if (last) {
            auto& line = addThread(symbol, last->localPosition(), place, 1.5f).object().add<starLine>();
            line.LineStar1 = last;
            line.LineStar2 = star.object();
            joinWithThread(tower, last->localPosition(), place, lamp, 0.22f);
        }
        last = star.object();
    }
    addFacade(site, tower, design);
}

// The star comes without a way to follow: the caller still has to fill Drawpoints and set myStar.
Lv3SymbolDrawingStar& addDrawingStar(Object& building) {
    Object& star = addGlow(building, "SymbolDrawingStar", 22, smallStarBlue, yAxis).object();
    addSprite(star, "Shape", "city/setting_large", {.width = 7, .color = smallStarBlue, .blend = Blend::Additive});
    addSprite(star, "Glint", "common/glint", {.width = 5, .color = smallStarBlue, .blend = Blend::Additive});
    auto& sparks = attachSparks(star, gold, "common/glint");
    sparks.rate = 14;
    sparks.ratePerUnit = 2;
    sparks.startSpeed = 3;
    sparks.startLifetime = 1.5f;
    sparks.startSize = {0.5, 1.3};
    auto& drawing = star.add<Lv3SymbolDrawingStar>();
    drawing.chargeRange = 10;
    return drawing;
}

/// Two lamps, a large one for star A and a small one for star B, and between them the one that both light.
void addLampsForTwo(Site& site, Object& building, float z, float sideOfA, bool atOnce) {
    Object& bridge = lampsOf(building).addChild("Bridge", zAxis * z);
    Object& step = bridge.addChild("Step");
    // Only this middle lamp joins the route, so the pointer leads to the bridge as one stop and
    // not to either half. It has neither a trigger nor a range of its own.
    auto& line = addStop(site, addLamp(step, "line", {}, NONE, {.size = 2.6f, .range = 0}));
    auto& both = line.object().add<LightsForTwoManager>();
    both.isConjugated = atOnce;
    const auto addHalf = [&](std::string_view name, float x, Lights::TRIGGER star, const LampLook& look) -> Object& {
        auto& half = addLamp(step, name, xAxis * x, star, look);
        // The thread follows its own half and not the middle lamp, so one lit half already shows
        // on its side.
        joinWithThread(step, xAxis * x, {}, half, 0.3f);
        return half.object();
    };
    // Opposite signs keep the halves apart: with sideOfA at -7, A stands at x -7 and B at 7.
    both.aLightTr = addHalf("halflight_a", sideOfA, A, {.setting = "city/setting_large", .size = 9, .range = 11});
    both.bLightTr = addHalf("halflight_b", -sideOfA, B,
                            {.setting = "city/setting_small", .size = 7, .color = smallStarBlue, .range = 11});
    addStairGuide(site, bridge, true);
}

}  // namespace

/// Four lamps up a great stair: touch a lamp, and it lights.
void buildPyramid(Site& site) {
    // Listed from the bottom up, as the route needs. The camera's focus at z 62 is midway between
    // the lowest and the highest, 32 and 92.
    const Vec3 lamps[] = {{0, 0, 32}, {-15, 0, 51}, {12, 0, 72}, {0, 0, 92}};
    Object& building = addBuilding(site, "Pyramid", {}, {0, 0, 62}).object();
    for (std::size_t n = 0; n < std::size(lamps); ++n) {
        auto& lamp = addStop(site, addLamp(lampsOf(building), "Lamp", lamps[n], EITHER));
        // Thread and call belong to the lamp they lead up to, so the first lamp has neither.
        if (n > 0) joinWithThread(building, lamps[n - 1], lamps[n], lamp, 0.22f);
        if (n > 0) callCompanion(site, lamp.object(), {}, {.range = 20});
    }
    building.add<For2PMod_LightUpFirstPyramaidIn>();
    addFacade(site, building, pyramid);
    makePuzzle(building);

    Object& call = building.addChild("PyramidCall", lamps[0]);
    // A child is placed relative to its parent, so the call's own z is taken off: from z 32, an
    // offset of stageIII - 32 ends at stageIII itself.
    call.addChild("Start", zAxis * (world::stageIII - call.z()));
    call.add<ParamaidIntention>();

    Dice dice{31};
    // Listing the obelisk twice makes it twice as likely as the pyramid, which reuses the large
    // one's pictures at height 74 instead of 116.
    addNeighbours(site, std::array{obelisk, obelisk, Design{pyramid.name, 74}}, {-85, 85}, dice);
}

/// Two towers, each with a constellation that ends in its rose window.
void buildSymbolTowers(Site& site) {
    addSymbolTower(site, broadTower, {-22, 0, 0}, {{-9, 0, 35}, {10, 0, 52}, {-8, 0, 70}, {0, 0, 88}});
    // This tower's foot is at z 68, so its lowest star is at 68 + 52 = 120, above the first
    // tower's top star at 88. Built in this order, the two keep the route running upwards.
    addSymbolTower(site, slimTower, {22, -1, 68}, {{-8, 0, 52}, {9, 0, 68}, {-5, 0, 79}, {0, 0, 94}});
    Dice dice{32};
    // The bank stands in front of the slim tower's foot. It draws from the same dice as the
    // neighbours, so a change here rearranges them too.
    addCloudBank(site.clouds, {40, 1.5, 74}, 30, dice, 70);
    addNeighbours(site, std::array{broadTower, slimTower}, {-65, 65}, dice);
}

/// A star that flees up the great arch. Its way and the mirror image of that cross like the pair's own trails.
void buildObservatory(Site& site) {
    const Vec3 points[] = {{0, 0, 28}, {16, 0, 46}, {-14, 0, 72}, {9, 0, 92}, {0, 0, 107}};
    Object& building = addBuilding(site, "Observatory", {}, {0, 0, 70}).object();
    auto& star = addDrawingStar(building);
    star.myStar = addHiddenStar(building, points[4], zAxis * observatory.height);
    for (std::size_t n = 0; n < std::size(points); ++n) {
        auto& lamp = addStop(site, addLamp(lampsOf(building), "Point", points[n], NONE, {.size = 2.4f, .range = 0}));
        star.Drawpoints.emplace_back(lamp.object());
        // Point n lights once the star's `i` has passed it: at 2, points 0 and 1 are lit.
        // SymbolActivated lights whatever is left.
        lamp.object().add<Kindling>().isDue = [star = Ref(star), n] { return star->i > n || star->SymbolActivated; };
        // The last point has no next one, and points[n + 1] would read past the array.
        if (n + 1 == std::size(points)) break;
        for (const Vec3 mirror : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}}) {
            // Both threads follow the lamp at the start of their stretch, and with `waiting` at 0
            // the way onwards appears only when that point is lit.
            joinWithThread(building, scaled(points[n], mirror), scaled(points[n + 1], mirror), lamp, 0);
        }
    }
    addSprite(building, "LightUp", "city/crest",
              {.at = points[4], .width = 24, .color = white.withAlpha(0), .blend = Blend::Additive})
        .material.tintColor = gold * 0.5f;
    Object& lantern = building.addChild("Lantern", {0, 0, 145});
    addGlow(lantern, "Ulightup", 13, white.withAlpha(0)).material.tintColor = amber * 0.5f;
    addFacade(site, building, observatory);

    // Takes the place of makePuzzle: the status is the same, but Lv3SubLevelActivated stands in
    // for ActivateSub0.
    building.add<Lv3SubLevelStatus>();
    auto& puzzle = building.add<Lv3SubLevelActivated>();
    puzzle.DrawLineStar = true;
    puzzle.nextLightUp = lantern;
    puzzle.original = "city/rose_lit";
    puzzle.waitstarTime = 1;

    Dice dice{33};
    addNeighbours(site, std::array{turret, turret, Design{observatory.name, 120}}, {-75, 75}, dice);
}

/// Landings that float between two pagodas. The companion runs ahead, and each needs both stars.
void buildStair(Site& site) {
    const Vec3 landings[] = {{30, 0, 36}, {20, 0, 53}, {7, 0, 70}, {-6, 0, 87}, {-11, 0, 104}, {-2, 0, 121}};
    Object& building = addBuilding(site, "Stair", {}, {8, 0, 80}).object();
    for (const Vec3 at : landings) {
        Object& step = lampsOf(building).addChild("Step", at);
        step.addChild("halflight_b");
        auto& lamp = addStop(site, addLamp(step, "line", {}, BOTH, {.size = 6.5f, .range = 14}));
        const Vec3 below{0, -0.8, -35};
        // The outline belongs to another layer and gets the landing's full place, which works
        // because the building stands at the origin. For the first lamp at z 36 the foot is at 1,
        // and a height of 34 brings the top to 35, just under the lamp.
        addSprite(site.outlines, "Landing", landing.picture("_shape"),
                  {.at = at + below - yAxis * 0.2f, .height = landing.height, .pivot = foot});
        addSprite(step, "Landing", landing.picture(), {.at = below, .height = landing.height, .pivot = foot});
        addLampGlow(step, lamp, landing.picture("_lit"),
                    {.at = below + yAxis * 0.1f, .height = landing.height, .color = paleGold, .pivot = foot})
            .waiting = 0.25f;
    }
    // One guide serves the whole stair, since all the steps share this parent.
    addStairGuide(site, lampsOf(building), false);
    callCompanion(site, building, landings[0] - zAxis * 18, {.range = 45, .time = 4});  // a run-up to the first landing
    // Both pagodas fill with light from the same six lamps, each measured from its own foot, at z
    // 2 and z 14.
    addFacade(site, building, pagoda, {-30, -5, 2});
    addFacade(site, building, pagoda, {40, -12, 14});
    makePuzzle(building);

    Dice dice{34};
    addCloudBank(site.clouds, {45, -10, 20}, 30, dice, 80);
    addNeighbours(site, std::array{pagoda}, {-70, 85}, dice);
}

/// Three bridges with a lamp for each star. On the upper two they must be touched at the same moment.
void buildTwinSpires(Site& site) {
    Object& building = addBuilding(site, "TwinSpires", {}, {0, 0, 70}).object();
    // The bridges widen on the way up, with halves 14, 17 and 20 apart.
    addLampsForTwo(site, building, 31, -7, false);
    addLampsForTwo(site, building, 67, -8.5f, true);
    addLampsForTwo(site, building, 103, -10, true);
    addFacade(site, building, twinSpires);
    makePuzzle(building);

    Dice dice{35};
    addNeighbours(site, std::array{spire}, {-70, 70}, dice);
}

}  // namespace lirrow::city
