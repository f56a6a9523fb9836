/*
 * Exercises the climb through the upper snow: stairs that light near the pair, pillars that melt
 * in an avalanche, symbols that open circles, and ice bars, finds and warm lights met on the way.
 * A test puts the pair somewhere by hand, runs the engine for a while and reads component state
 * back. Progress is shared through static flags such as Circle3Unlocked and SnowLevelTimeStop,
 * which one test waits for and another sets itself to skip the climb. SnowClimb tests start with
 * pillars and stairs in the scene; the plain SnowTest ones build what they need.
 */
#include "SnowTest.h"
#include "chapters/late/snow/pillars/Avalanche.h"
#include "chapters/late/snow/stairs/Ladders.h"
#include "chapters/late/snow/stairs/Stairs.h"
#include "chapters/late/snow/stairs/Symbols.h"
#include "chapters/late/snow/warmth/Finds.h"
#include "chapters/late/snow/warmth/WarmLights.h"
#include "core/shared_state/FrontEnd.h"
#include "support/Ear.h"

namespace lirrow {
namespace {

using enum NewSnowStair::STATE;

// Base scene plus stairs and pillars. The members depend on one another, so their order of
// declaration is part of the setup.
class SnowClimb : public SnowTest {
protected:
    // Members with initialisers are set before this body runs, so the stairs exist before the
    // pillars are added and gathered.
    SnowClimb() {
        snow::addPillars(root());
        pillars = root().getAllInChildren<AvalancheManager>();
    }

    // Has to stay above the next member, which looks up "Top flight" among the objects built here.
    Object& symbol = snow::addStairs(root());
    // The tests read this list from the bottom up: stairs[0] lights first, and stairs.back() is
    // the one that lights the symbol.
    std::vector<Ref<NewSnowStair>> stairs = getObject("Top flight").getAllInChildren<NewSnowStair>();
    std::vector<Ref<AvalancheManager>> pillars;
};

TEST_F(SnowClimb, StairsLightFromTheBottomAndGoDarkFromTheTop) {
    // Standing at the third stair lights the ones up to it in turn: after half a second the first
    // has begun and the second is still dark.
    putPair(stairs[2]->object().position());
    runFor(0.5f);
    EXPECT_EQ(stairs[0]->myState, TO_FULL);
    EXPECT_EQ(stairs[1]->myState, DARK);
    runFor(3);
    EXPECT_EQ(stairs[2]->myState, FULL);
    EXPECT_EQ(stairs[3]->myState, DARK);

    // Same height, but 40 to the side and so off the flight. The order now reverses: the third
    // stair fades while the second is still full.
    putPair(a.position() + xAxis * 40);
    runFor(0.5f);
    EXPECT_EQ(stairs[2]->myState, TO_DARK);
    EXPECT_EQ(stairs[1]->myState, FULL);
    runFor(2);
    EXPECT_EQ(stairs[0]->myState, DARK);
}

TEST_F(SnowClimb, TheLastStairLightsTheSymbolWhichStopsTimeForEightSeconds) {
    putPair(snow::beside(0, stairs.back()->object().z()));
    ASSERT_TRUE(runUntil([] { return SnowCircles::Circle3Unlocked; }, 9));
    EXPECT_EQ(stairs.back()->myState, FULL);
    ASSERT_TRUE(runUntil([] { return SnowLevelActiveSymbol::SnowLevelTimeStop; }, 2));
    EXPECT_TRUE(pillars[2]->started);
    // 7.9 and then 0.2 seconds bracket the end of the stop: still on just before eight seconds,
    // off by 8.1.
    runFor(7.9f);
    EXPECT_TRUE(SnowLevelActiveSymbol::SnowLevelTimeStop);
    runFor(0.2f);
    EXPECT_FALSE(SnowLevelActiveSymbol::SnowLevelTimeStop);
    EXPECT_TRUE(SnowWind::SnowBlizzardFinished);

    for (const auto& floor : findAll<BackgroundSnowFloor>()) {
        // Comparing for equality checks both ways: a floor above the third circle must be active,
        // and one at or below it must not be.
        EXPECT_EQ(floor->activated, floor->object().z() > world::circle3);
    }
    runFor(20);  // the stair stars leave their lines behind, and reach the station
    EXPECT_GE(getObject("top_crystal").get<SpriteRenderer>().color.a, 1);
}

TEST_F(SnowClimb, TheThirdCircleLightsEveryStairSilentlyAndWakesTheSymbol) {
    // Made before anything lights, so a sound begun at any point in the test would show up in its
    // list.
    const Ear ear;
    const auto stairsOfTheChapter = findAll<NewSnowStair>();
    run();
    SnowCircles::Circle3Unlocked = true;
    // Too short for lighting in turn, where half a second leaves the second stair dark, so passing
    // here means the stairs lit together.
    runFor(0.7f);
    for (const auto& stair : stairsOfTheChapter) EXPECT_EQ(stair->myState, FULL) << stair->object().name();
    EXPECT_EQ(symbol.get<SnowLevelActiveSymbol>().mystate, SnowLevelActiveSymbol::STATE::LIGHTING);
    EXPECT_TRUE(ear.begun.empty());
}

TEST_F(SnowClimb, AnAvalancheMeltsItsPillarFlashesItsBeamsAndGoes) {
    AvalancheManager& pillar = pillars[0];
    // Held as a Ref because the body is destroyed during the test. The Ref then tests false, where
    // a plain reference would dangle.
    const Ref<AvalancheBreakDown> body = pillar.object().getInChildren<AvalancheBreakDown>();
    const Material& ice = pillar.object().child("Ice").get<SpriteRenderer>().material;
    run(2);
    EXPECT_FALSE(pillar.started);

    putPair(snow::beside(0, pillar.object().z()));
    runFor(4);
    // 80 / 450 is about 0.178, so the pivot should stand near 0.822 four seconds after the pair
    // arrives.
    EXPECT_NEAR(ice.alphaPivot, 1 - 80 / 450.f, 0.01);
    EXPECT_TRUE(pillar.downPillarScript->hasBurst);
    EXPECT_EQ(pillar.upPillarScript->lineAlpha, 0);
    EXPECT_FALSE(pillars[1]->started);

    ASSERT_TRUE(runUntil([&] { return ice.tintColor.a <= 0; }, 10));
    runFor(1);
    // The snow outlasts the ice: it is still there a second after the ice has faded out, and gone
    // within ten more.
    EXPECT_TRUE(body) << "its snow has not yet settled";
    runFor(10);
    EXPECT_FALSE(body);
    EXPECT_FALSE(pillar.object().findChild("Foot crystal"));
    EXPECT_EQ(pillar.haloRdr->color.a, 0.5f);
    // The beam that read 0 during the avalanche ends at its dim level, not switched off.
    EXPECT_EQ(pillar.upPillarScript->lineAlpha, EndPillarLineBeamState::DARK_LINE_ALPHA);
}

TEST_F(SnowClimb, AGameContinuedAtChapterSixFindsTheLastBeamDim) {
    // Set before the first frame, so the scripts see a game begun at chapter VI from their first
    // update.
    ChapterStart::_TestLevel = ChapterStart::TESTINGLEVEL::VI;
    runFor(1);
    const auto& line = findAny<lv6FirstLineLitUp>()->object().get<EndPillarLineBeamState>();
    EXPECT_EQ(line.lineAlpha, EndPillarLineBeamState::DARK_LINE_ALPHA);
}

TEST_F(SnowTest, TheOlderSymbolUnlocksItsCircleAndMovesTheStageMark) {
    const Object& mark = place("StormStageMark");
    auto& symbol = add<SpriteRenderer>(snow::beside(0, world::circle2 + 10)).object().add<NewSnowActivateStar>();
    snow::addSymbolHalo(symbol.object(), 1, 0.5f);
    symbol.SnowLevelPart2 = symbol.LastStair = true;
    runFor(1);
    symbol.SnowActivated = true;
    run();
    // The second circle opens without the first: unlocking one does not imply the ones below it.
    EXPECT_TRUE(SnowCircles::Circle2Unlocked && !SnowCircles::Circle1Unlocked);
    runFor(7);
    EXPECT_EQ(mark.z(), 9857);
    EXPECT_FALSE(SnowWind::SnowBlizzardFinished);
}

TEST_F(SnowTest, AnIceBarBoostsAndChimesOnlyWithBothStarsInside) {
    const Ear ear;
    snow::addLadders(root());
    run();
    const Vec3 slot = findAny<BoostLadderGenerator>()->posHolders.at(0).position;
    putPair(slot);
    // putPair left star B 1 to the right, so this puts it 12 from the middle of the slot while
    // star A stays inside.
    b.move(xAxis * 11);  // on the edge
    runFor(1);
    EXPECT_EQ(a.z(), slot.z);

    // Putting the pair back each frame undoes the lift, so what remains at the end is one frame's
    // worth at 20 a second. Sixty frames inside the bar must still chime once.
    for (int frame = 0; frame < 60; ++frame) {
        putPair(slot);
        run();
    }
    EXPECT_NEAR(a.z() - slot.z, 20 / fps, 0.01);
    EXPECT_EQ(ear.begun.size(), 1u);
}

TEST_F(SnowTest, FindsAnswerAPassingStarOnce) {
    const Ear ear;
    snow::addFinds(root());
    place("StationTarget_Top");
    // Goes to the find, 500 away, and back, a second at each. A find that answered the return
    // would begin another sound and spoil the counts below.
    const auto visit = [&](const Component& find) {
        for (const float away : {0.f, 500.f, 0.f}) {
            putPair(find.object().position() + xAxis * away);
            runFor(1);
        }
    };

    const auto bubble = findAny<breakBubble>();
    visit(*bubble);
    EXPECT_FALSE(bubble->object().get<SpriteRenderer>().enabled());
    EXPECT_EQ(ear.begun.size(), 1u);

    const auto floor = findAny<WarmFloorActivate>();
    visit(*floor);
    EXPECT_NEAR(floor->object().parent().child("Light_Back").localScale().x, 7, 0.1);
    // The count runs on through the test, so this is one sound from the bubble and one from the
    // floor.
    EXPECT_EQ(ear.begun.size(), 2u);

    const auto crystal = findAny<CrystalCollect>();
    visit(*crystal);
    EXPECT_TRUE(crystal->myStar->isActive());
    crystal->myStar->destroy();
    run(2);  // the crystal outlives its star
}

TEST_F(SnowTest, TheWarmLightSwellsWhileThePairKeepsCloseAndShrinksInAGust) {
    auto& light = add<SpriteRenderer>();
    light.object().add<SnowCharWarmLightManager>();
    runFor(4);
    EXPECT_EQ(light.object().localScale().x, 7.5f);
    // The gust is feigned by writing the shared phase, as this test adds no wind director.
    SnowWind::blowState = SnowWind::BLOW_STATE::PRE;
    runFor(4);
    EXPECT_NEAR(light.object().localScale().x, 3, 0.2);
    SnowWind::blowState = SnowWind::BLOW_STATE::NONE;
    b.move(zAxis * 15);
    runFor(2);
    EXPECT_EQ(light.color.a, 0);
}

TEST_F(SnowTest, StarBsClimbLightStaysOnUntilTheEndAndKindlesStarAsBesideIt) {
    // Alpha and scale are set before the script is added; the lit alphas checked later are these
    // same values, 0.8 and 0.6.
    const auto light = [&](std::string_view name, float alpha, float scale) -> SpriteRenderer& {
        auto& sprite = place(name).add<SpriteRenderer>();
        sprite.color.a = alpha;
        sprite.object().setLocalScale(scale);
        return sprite;
    };
    auto& bLight = light("Char2SnowLight", 0.8f, 10);
    bLight.object().add<SnowLvStarLight>();
    auto& aLight = light("Char1SnowLight", 0.6f, 1);
    aLight.object().add<Char1SnowLight>();
    runFor(1);
    EXPECT_FALSE(bLight.enabled());
    EXPECT_FALSE(aLight.enabled());

    // Star B goes 51 ahead to start the light, then drops back by as much. The light must not
    // follow it back.
    b.move(zAxis * 51);
    run();
    EXPECT_TRUE(SnowLvStarLight::StartLight);
    b.move(-zAxis * 51);
    runFor(3);
    EXPECT_TRUE(SnowLvStarLight::StartLight) << "star B has dropped back";
    EXPECT_NEAR(bLight.color.a, 0.8f, 0.01);
    EXPECT_NEAR(aLight.color.a, 0.6f, 0.01);
    // Star B's light was given scale 10, and a fifth of that is 2, though this one began at 1.
    EXPECT_NEAR(aLight.object().localScale().x, 2, 0.01) << "a fifth of star B's";

    putPair(snow::beside(0, world::checkPoint3 - 80));
    runFor(1);
    EXPECT_FALSE(SnowLvStarLight::StartLight);
    EXPECT_FALSE(bLight.enabled());
    EXPECT_FALSE(aLight.enabled());
}

}  // namespace
}  // namespace lirrow
