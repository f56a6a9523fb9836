/*
 * Builds the two upper stretches of the outskirts. addPyramidSymbols stacks a pyramid, a tower, a
 * shaft of light and a figure of three stars; addLineStar lays a zigzag of roses for a pushed
 * star. Both use addWindowOfLight, and the other helpers hang symbols, signs and puzzle components
 * on what it returns. The parts reach one another through references set here, so whatever a
 * reference names has to be built before it is assigned.
 */
#include "chapters/light/city/LineStar.h"
#include "chapters/light/city/MiniMap.h"
#include "chapters/light/city/SubLevels.h"
#include "chapters/light/city/SymbolPuzzles.h"
#include "chapters/light/network/MistGates.h"
#include "chapters/light/towers/LightTowers.h"
#include "core/effects/Shimmers.h"
#include "scenes/city/outskirts/Outskirts.h"

namespace lirrow::city {
namespace {

/// A rose window that flashes as it is lit.
Object& addWindowOfLight(Object& building, Vec3 at) {
    Object& rose =
        addSprite(building, "Rose", "city/rose", {.at = at, .width = 11, .color = gold, .blend = Blend::Additive})
            .object();
    // Fully clear at first; the flash has to raise its alpha.
    addGlow(rose, "Ulightup", 60, white.withAlpha(0));
    return rose;
}

/// Returns the child "Symbol".
Object& addSymbol(Object& rose, std::initializer_list<Vec3> stars) {
    // The stars' places count from the rose, and each setting is a child of its star and moves
    // with it.
    Object& symbol = rose.addChild("Symbol");
    for (const Vec3 at : stars) {
        auto& star = addSymbolStar(symbol, at);
        star.startBrightness = 0.4f;
        addSprite(star.object(), "Setting", "city/setting_small",
                  {.width = 6, .color = gold, .blend = Blend::Additive});
    }
    return symbol;
}

void addSigns(Object& rose, int number, bool paramid) {
    Object& signs = rose.addChild("MiniMap", zAxis * -9);
    int count = 0;
    for (const char* sign : {"rose_lit", "crest", "setting", "setting_large", "setting_small"}) {
        // Uses count before the name raises it: the row runs from -6.4 to 6.4 in steps of 3.2,
        // while the names run from pattern_01 to pattern_05.
        const Vec3 at = xAxis * (3.2f * (count - 2));
        addSprite(signs, format("pattern_0{}", ++count), format("city/{}", sign),
                  {.at = at, .width = 2.8f, .blend = Blend::Additive});
    }
    auto& map = rose.add<ActivateArchitec>();
    map.myNumber = number;
    map.paramid = paramid;
    if (!paramid) map.myStar = addHiddenStar(rose, {}, zAxis * 60);
}

Lv3SubLevelActivated& addPuzzle(Object& rose) {
    rose.add<Lv3SubLevelStatus>();
    auto& puzzle = rose.add<Lv3SubLevelActivated>();
    puzzle.original = "city/rose_lit";
    puzzle.waitstarTime = 0.3f;
    return puzzle;
}

/// A shaft of light that lifts the pair once its two stars are charged.
void addShaft(Object& stretch, Vec3 at) {
    Object& shaft = addSprite(stretch, "Shaft", "common/beam",
                              {.at = at, .width = 40, .height = 110, .color = amber * 0.6f, .blend = Blend::Additive})
                        .object();
    addSymbol(shaft, {{-6, 0, -48}, {6, 0, -38}});
    addSigns(shaft, 1, false);
    auto& boost = shaft.add<LightBoost>();
    boost.playerTr = findStars();
    // Half the shaft's height of 110; change the two together.
    boost.boostRangeY = 55;
}

/// Three plain stars whose lines and picture come out as they are lit.
void addSkyFigure(Object& stretch, Vec3 at) {
    Object& figure = stretch.addChild("Figure", at);
    addSprite(figure, "L05_test", "city/crest", {.width = 44, .blend = Blend::Additive}).material.tintColor =
        amber * 0.5f;
    // Empty on the first pass, so three stars get two lines. Stars and lines share the figure as
    // parent, which lets local positions serve as the lines' ends.
    Ref<Object> last;
    for (const Vec3 place : {Vec3{-5, 0, -19}, Vec3{0, 0, 0}, Vec3{5, 0, 19}}) {
        Object& star =
            addSprite(figure, "Star", "city/setting_large", {.at = place, .width = 6, .blend = Blend::Additive})
                .object();
        auto& lit = star.add<Lv5ConstellationTest>();
        lit.playerTr = findStars();
        lit.chargeRange = 9;
        if (last) {
            auto& line = addThread(figure, last->localPosition(), place).object().add<starLine>();
            line.LineStar1 = last;
            line.LineStar2 = star;
            line.LV5test = true;
        }
        last = star;
    }
    figure.add<Lv5ShowSprite>();
}

}  // namespace

/// The pyramid's symbol reveals the tower's. The shaft's star lights its sign on the pyramid too.
void addPyramidSymbols(Object& stretch) {
    Object& first = addWindowOfLight(addLoneBuilding(stretch, pyramid, zAxis * 40).object(), {0, 1, 74});
    addSymbol(first, {{-6, 0, -46}, {7, 0, -28}, {0, 0, 0}});
    addSigns(first, 0, true);

    // Takes the broad tower's name with a height of its own, 110, which the beacon at 105 relies
    // on.
    Object& tower = addLoneBuilding(stretch, Design{broadTower.name, 110}, {-8, -2, 140}).object();
    Object& second = addWindowOfLight(tower, {0, 3, 66});
    addPuzzle(second);

    auto& opening = addPuzzle(first);
    opening.Pyramid = true;
    // The second rose must exist by now, since its symbol is what the first one opens.
    opening.nextSymbol = addSymbol(second, {{6, 0, -38}, {-5, 0, -20}, {0, 0, 0}});
    opening.nextTop = addGlow(tower, "Beacon", 30, white, {0, 1, 105}).object();

    addShaft(stretch, {0, 0, 290});
    addSkyFigure(stretch, {0, 0, 315});
}

/// Pushed from rose to rose, the star lights each, and at the top lifts the mist that ends the way.
void addLineStar(Object& stretch) {
    Object& pushed = addGlow(stretch, "LineStar", 20, smallStarBlue, zAxis * 25).object();
    addSprite(pushed, "Shape", "city/setting_large", {.width = 6, .color = smallStarBlue, .blend = Blend::Additive});
    auto& star = pushed.add<Lv3LineMoveStar>();
    star.original = "city/rose_lit";
    star.chargeRange = 10;

    // Roses fall at x -8, 8, -8 and 8 and at z 62, 102, 142 and 182. The exchange works out the
    // next place from the old one before it swaps, so last ends on the fourth rose, where the
    // fountain and the floor go.
    Vec3 at{-8, 0, 62}, last = pushed.localPosition();
    for (Ref<Object>* target : {&star.targetStar1, &star.targetStar2, &star.targetStar3, &star.targetStar4}) {
        addLoneBuilding(stretch, Design{obelisk.name, 46}, at - Vec3{0, 1, 50});
        addThread(stretch, last, at).color.a = 0.3f;
        *target = addWindowOfLight(stretch, at).addChild("Target");
        last = std::exchange(at, {-at.x, 0, at.z + 40});
    }
    star.myparticle = attachEmbers(stretch.addChild("Fountain", last), 18).object();
    star.Mycheckpoint = stretch.addChild("Floor", last).add<CheckPointNew>().object();
    // Assigned first, since the next two lines reach the mist through this reference.
    star.mystTr = stretch.addChild("Mist", last + zAxis * 30);
    star.mystTr->addChild("Bottom");
    star.mystTr->add<BlackGating>();
}

}  // namespace lirrow::city
