/*
 * Plays the third stage's pieces one at a time, from the dive and the lamps to the storm and the
 * finish. A test builds its pieces around a site high up the level, moves the pair to offsets from
 * it, lets time run, and reads flags, alphas or positions. The constructor first parks the pair
 * about 90 away, so pieces are built with nobody near them. Progress is shared through static
 * fields such as the current stage and the finished flag, which a test sets itself or lets a
 * manager set.
 */
#include "chapters/light/charged_stars/SymbolStars.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/city/Dive.h"
#include "chapters/light/city/Finish.h"
#include "chapters/light/city/Lights.h"
#include "chapters/light/city/LineStar.h"
#include "chapters/light/city/MiniMap.h"
#include "chapters/light/city/Storm.h"
#include "chapters/light/city/SubLevels.h"
#include "chapters/light/city/SymbolPuzzles.h"
#include "chapters/light/network/MistGates.h"
#include "chapters/light/towers/SymbolStars.h"
#include "core/audio/NewMusicManager.h"
#include "core/camera/CameraMarkers.h"
#include "core/effects/ShootingLight.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/physics/Collider.h"
#include "scenes/lights/Lights.h"
#include "scenes/sound/SoundScenes.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

using enum Lights::TRIGGER;
using Stage = CityStage::Level3Stage;

/// Everything is placed from `here`, well above the lake.
class City : public PairTest {
protected:
    City() {
        addSoundBank(root());
        startAt(STAGE::III, here);
        leave();
    }

    // Takes offsets from the site, and also runs the time in which the pieces react, so a bare
    // call already lets 0.1 seconds pass.
    void standAt(Vec3 a, Vec3 b, float seconds = 0.1f) {
        pin(here + a, here + b);
        runFor(seconds);
    }
    void leave() { standAt({-90, 0, -90}, {-95, 0, -90}); }

    static Object& addPicture(Object& parent, std::string_view name, Vec3 at = {}) {
        return parent.addChild(name, at).add<SpriteRenderer>().object();
    }
    static Lights& addLamp(Object& parent, Vec3 at, Lights::TRIGGER trigger, std::string_view name = "Lamp") {
        auto& lamp = addPicture(parent, name, at).add<Lights>();
        lamp.autoTrigger = trigger;
        return lamp;
    }
    static void addSymbolStar(Object& symbol, Vec3 at) {
        Object& star = symbol.addChild("Star", at);
        addPicture(star, "Circle");
        star.addChild("Sphere_spark").add<ParticleSystem>();
        star.add<SymbolParamidStar>();
    }
    LightUpBuilding& addBuilding(Vec3 at) {
        Object& building = site.addChild("Building", at);
        building.addChild("Constellation").addChild("Lights");
        building.addChild().setTag(CameraAttractor::tag).add<CameraAttractor>().active = false;
        return building.add<LightUpBuilding>();
    }
    static Object& lampsOf(const LightUpBuilding& building) { return building.object().child("Constellation/Lights"); }

    static constexpr Vec3 here{0, 0, 2300};
    Object& site = place("Site", here);
};

TEST_F(City, StagesAdvanceOneAFrameUpToAFinalOrMissingSubLevel) {
    auto& manager = add<Level3Manager>();
    // Only the first of the four gets a puzzle. Once that is finished, the next two hold nothing
    // back and the stage moves one step in each frame, until the final flag stops it.
    for (int k = 0; k < 4; ++k) manager.Sublevel[k] = add<Level3SublevelManager>().object();
    auto& puzzle = manager.Sublevel[0]->addChild().add<Lv3SubLevelStatus>();
    auto& last = manager.Sublevel[3]->get<Level3SublevelManager>();
    last.finalLevel = true;
    run(5);
    EXPECT_EQ(Level3Manager::myLv3Stage, Stage::None);

    puzzle.InteractionFinished = true;
    run();
    for (const Stage stage : {Stage::Sublevel1, Stage::Sublevel2, Stage::Sublevel3, Stage::Sublevel3}) {
        run();
        EXPECT_EQ(Level3Manager::myLv3Stage, stage);
    }
    // With the flag down the stage moves on to Sublevel4 and stays there, since no fifth sub-level
    // was assigned.
    last.finalLevel = false;
    run(5);
    EXPECT_EQ(Level3Manager::myLv3Stage, Stage::Sublevel4);
}

TEST_F(City, TheDiveWaitsForTheCameraAndLandsExactly) {
    auto& dive = add<SubLevel3DiveIn>(yAxis * -7.3f);
    dive.diveDistance = 100;
    dive.OriginaldiveSpeed = 30;
    CityStage::myLv3Stage = Stage::Sublevel1;
    runFor(1);
    // One second at speed 30 takes -7.3 to 22.7. The landing is the start plus the full distance
    // of 100, so 92.7.
    EXPECT_NEAR(dive.object().y(), 22.7, 0.1);
    ASSERT_TRUE(runUntil([] { return !SubLevel3DiveIn::divingIn; }, 12));
    EXPECT_FLOAT_EQ(dive.object().y(), 92.7f);

    CityStage::myLv3Stage = Stage::Sublevel2;
    runFor(5.4f);
    EXPECT_TRUE(SubLevel3DiveIn::divingIn);
    // The second dive already counts as diving after 5.4 seconds but hasn't moved, because it
    // waits for the camera first.
    EXPECT_FLOAT_EQ(dive.object().y(), 92.7f);
    ASSERT_TRUE(runUntil([] { return !SubLevel3DiveIn::divingIn; }, 15));
    EXPECT_FLOAT_EQ(dive.object().y(), 192.7f);
}

TEST_F(City, TheDiveStaysAtRestAtADepthThatRoundsShort) {
    // 28.4 + 100 falls on a float slightly below 128.4, so the distance covered comes out a hair
    // under 100. The dive must still count as landed, and not start again during the extra second.
    auto& dive = add<SubLevel3DiveIn>(yAxis * 28.4f);
    dive.diveDistance = 100;
    dive.OriginaldiveSpeed = 30;
    CityStage::myLv3Stage = Stage::Sublevel1;
    runFor(15);
    EXPECT_FALSE(runUntil([] { return SubLevel3DiveIn::divingIn; }, 1));
}

TEST_F(City, ALampAnswersOnlyItsOwnStarsAndOnlyNearThePlayPlane) {
    struct Case {
        Lights::TRIGGER trigger;
        bool byA, byB, byBoth;
    };
    const Vec3 away{30, 0, 0};
    for (const auto& [trigger, byA, byB, byBoth] : {Case{NONE, false, false, false},
                                                    {A, true, false, true},
                                                    {B, false, true, true},
                                                    {BOTH, false, false, true},
                                                    {EITHER, true, true, true}}) {
        // The placements are star A alone, star B alone and both together, matching the byA, byB
        // and byBoth columns.
        for (const auto& [a, b, lit] : {std::tuple{Vec3{}, away, byA}, {away, {}, byB}, {xAxis, {}, byBoth}}) {
            standAt(a, b);
            // A lamp that doesn't fade stays lit, so each placement gets new ones. The near lamp
            // answers from 29 below and 8 or 9 to the side, while the deep one, almost straight
            // below, is out of reach at 31.
            const Lights &near = addLamp(site, {9, -29, 0}, trigger), &deep = addLamp(site, {0, -31, 0}, trigger);
            run(2);
            EXPECT_EQ(near.isFull(), lit) << static_cast<int>(trigger);
            EXPECT_FALSE(deep.isFull());
        }
    }
}

TEST_F(City, AFadingLampGoesDarkHalfASecondAfterAStarLeaves) {
    Lights& lamp = addLamp(site, {}, BOTH);
    lamp.autoFading = true;
    standAt(xAxis, {}, 1);
    // Star B stays, but a BOTH lamp needs the two of them. It is still full after 0.4 seconds and
    // dark by 0.6.
    standAt(xAxis * 30, {}, 0.4f);
    EXPECT_TRUE(lamp.isFull());
    runFor(0.2f);
    EXPECT_FALSE(lamp.isFull());
}

TEST_F(City, ConjugatedLampsMustBeHeldTogether) {
    // The stars can't light this lamp, as its trigger is NONE. Finding it full at the end shows
    // that the manager filled it.
    auto& both = addLamp(site, {}, NONE).object().add<LightsForTwoManager>();
    both.aLightTr = addLamp(site, xAxis * -12, A).object();
    both.bLightTr = addLamp(site, xAxis * 12, B).object();
    both.isConjugated = true;
    // Star A is at its lamp alone, then neither is, then star B is alone at its own. Visits one
    // after the other must not count as holding both.
    standAt(xAxis * -12, {});
    standAt({}, {});
    standAt({}, xAxis * 12);
    EXPECT_FALSE(both.isActivated);
    standAt(xAxis * -12, xAxis * 12);
    leave();
    EXPECT_TRUE(Lights::AllFull(site.getAllInChildren<Lights>()));
}

TEST_F(City, ABuildingIsRevealedLitAndFinishedAndItsIconAndTrackFollow) {
    addMusicDirector(root());
    auto& before = add<Level3SublevelManager>();
    // The final flag keeps this sub-level from counting as passed, and that keeps the building and
    // its icon hidden until the flag is lowered.
    before.finalLevel = true;
    LightUpBuilding& building = addBuilding({0, -100, 0});
    building.object().add<RevealInvisibleBuilding>().previousSubLv = before.object();
    const auto& status = building.object().add<Lv3SubLevelStatus>();
    building.object().add<ActivateSub0>();
    building.object().add<Level3BuildingMusic>().buildingNumber = 2;
    const Lights& lamp = addLamp(lampsOf(building), {}, EITHER);
    // At 30 from the first lamp it stays dark while the pair stands there, which leaves the
    // building unfinished.
    addLamp(lampsOf(building), zAxis * 30, EITHER);
    auto& icon = addPicture(root(), "Icon").add<MiniMapLit>();
    addPicture(icon.object(), "flash");
    icon.buildingTr = site;
    runFor(0.5f);
    EXPECT_EQ(icon.alpha(), 0);

    before.finalLevel = false;
    runFor(2);
    EXPECT_FLOAT_EQ(building.alpha[LightUpBuilding::DARK], 0.6f);
    EXPECT_FLOAT_EQ(icon.alpha(), 0.2f);
    EXPECT_EQ(lamp.myState, Lights::STATE::NONE);

    // Lamps answer only to a depth of about 30, so at 100 below they were out of reach. Raised to
    // the play plane, they can be lit.
    building.object().setY(0);
    standAt(xAxis, {}, 3);
    const AudioSource& track = NewMusicManager::instance().Lv3BuildingMusics.at(2);
    EXPECT_NEAR(track.volume(), 0.125, 0.003);
    EXPECT_FALSE(status.InteractionFinished);

    standAt({1, 0, 30}, {0, 0, 30}, 5);
    EXPECT_TRUE(status.InteractionFinished);
    EXPECT_EQ(building.alpha, (std::array{0.8f, 1.f, 0.f}));
    EXPECT_EQ(icon.alpha(), 1);
    building.object().setY(-30);
    runFor(1);
    EXPECT_NEAR(track.volume(), 0.4, 0.005);
}

TEST_F(City, TheStairGuideSendsTheCompanionOnAndSurvivesALitFirstStep) {
    auto& guide = site.add<AIClimbStairs>();
    std::map<int, Ref<Lights>> lines;
    // The steps are added out of height order, so the guide can't lean on the order of the
    // children.
    for (const int z : {40, 0, 20}) {
        Object& step = site.addChild("Step", zAxis * z);
        step.addChild("halflight_b");
        lines[z] = addLamp(step, {}, NONE, "line");
    }
    // The companion is sent to the next step that isn't already close: from -25 that is 0, but
    // from -5 the step at 0 is only 5 ahead, so the target is 20.
    for (const auto& [starZ, sentTo] : {std::pair{-25, 0}, {-5, 20}, {15, 40}}) {
        standAt({3, 0, starZ}, {0, 0, starZ});
        EXPECT_EQ(CharacterManager::intendedTargetPos, here + zAxis * sentTo);
    }
    lines[0]->ToFull();
    standAt({3, 0, 5}, {0, 0, 5}, 4);
    EXPECT_EQ(guide.currentNode, -1);
    EXPECT_EQ(CharacterManager::intendedTargetPos, here + zAxis * 40);

    // With the last steps lit there is nowhere left to send the companion, and the guide disables
    // itself.
    lines[20]->ToFull();
    lines[40]->ToFull();
    run();
    EXPECT_FALSE(guide.enabled());
}

TEST_F(City, ASymbolWaitsThenFlashesRevealsTheNextAndFinishes) {
    Object& building = addPicture(site, "Building");
    addPicture(building, "Ulightup");
    addSymbolStar(building.addChild("Symbol"), {});
    const auto& status = building.add<Lv3SubLevelStatus>();
    auto& puzzle = building.add<Lv3SubLevelActivated>();
    puzzle.original = "common/glow";
    puzzle.waitstarTime = 1;
    // The test never hides this picture. The puzzle does so itself, and shows it again after the
    // symbol has flashed.
    puzzle.nextSymbol = addPicture(building, "Next");
    addSymbolStar(puzzle.nextSymbol, zAxis * 50);  // once shown, it counts among the building's own

    // Star A has to come within 8: three seconds at 8.1 count for nothing, and the wait of one
    // second begins at 7.9. Star B isn't needed, as it stays at 9.
    standAt(xAxis * 8.1f, xAxis * 9, 3);
    standAt(xAxis * 7.9f, xAxis * 9, 0.9f);
    EXPECT_FALSE(puzzle.nextSymbol->isActive());
    runFor(1.2f);
    EXPECT_EQ(building.get<SpriteRenderer>().picture(), puzzle.original);
    EXPECT_NEAR(puzzle.nextSymbol->get<SpriteRenderer>().color.a, 0.41, 0.011);
    EXPECT_FALSE(status.InteractionFinished);
    runFor(0.7f);
    EXPECT_TRUE(status.InteractionFinished);
}

TEST_F(City, AFinishedBuildingsSignLightsThereAndAfterAPauseOnThePyramid) {
    const auto addSigns = [&](Vec3 at) -> auto& {
        Object& building = site.addChild("Building", at);
        Object& map = building.addChild("MiniMap");
        for (int sign = 1; sign <= 5; ++sign) addPicture(map, format("pattern_0{}", sign));
        addSymbolStar(building, {});
        return building.add<ActivateArchitec>();
    };
    const auto alphaOf = [](const ActivateArchitec& building, int sign) {
        return building.object().child("MiniMap").child(sign).get<SpriteRenderer>().color.a;
    };
    auto &house = addSigns({}), &pyramid = addSigns(xAxis * 50);
    pyramid.paramid = true;
    // The number picks a child counted from 0, so the sign that lights is child 2, which is the
    // picture named pattern_03.
    house.myNumber = 2;
    auto& hidden = addChargedStar<FallenStarAuto>(site, zAxis * 40, white);
    hidden.ArchitechStar = true;
    house.myStar = hidden.object();
    runFor(1);
    EXPECT_EQ(alphaOf(house, 2), 0);

    standAt({}, xAxis, 4);
    EXPECT_NEAR(alphaOf(house, 1), 0.3, 0.01);
    EXPECT_NEAR(alphaOf(house, 2), 1, 0.02);
    // The house lights its sign first. On the pyramid the same sign is still at its resting 0.3,
    // and it reaches full only within the next two seconds.
    EXPECT_EQ(alphaOf(pyramid, 2), 0.3f);
    runFor(2);
    EXPECT_GE(alphaOf(pyramid, 2), 1);
    EXPECT_EQ(alphaOf(pyramid, 1), 0.3f);
}

TEST_F(City, TheDrawingStarFleesFromPointToPointEvenIfTwoAreEqual) {
    addPicture(site, "LightUp");
    auto& star = site.addChild("SymbolDrawingStar").add<Lv3SymbolDrawingStar>();
    star.object().add<ParticleSystem>();
    // The two points at 30 make a leg without length. One visit there must take the star past both
    // and on to 60, without leaving it stuck between them.
    for (const float z : {0, 30, 30, 60}) star.Drawpoints.emplace_back(site.addChild("Point", zAxis * z));
    const auto& status = site.add<Lv3SubLevelStatus>();
    site.add<Lv3SubLevelActivated>().DrawLineStar = true;

    standAt(xAxis, {}, 0.5f);
    // Half a second covers half of the first 30, so the star flees at about 30 a second.
    EXPECT_NEAR(star.object().z() - here.z, 15, 1.1);
    runFor(3);
    EXPECT_EQ(star.object().position(), here + zAxis * 30);
    standAt({1, 0, 30}, {0, 0, 30}, 1.8f);
    EXPECT_EQ(star.object().position(), here + zAxis * 60);
    EXPECT_FALSE(status.InteractionFinished);
    runFor(0.5f);
    EXPECT_TRUE(status.InteractionFinished);
}

TEST_F(City, TheLineStarLightsThreeBuildingsAndOpensTheWay) {
    auto& star = site.addChild().add<Lv3LineMoveStar>();
    float z = 0;
    for (Ref<Object>* target : {&star.targetStar1, &star.targetStar2, &star.targetStar3, &star.targetStar4}) {
        // The buildings stand 20, 40, 60 and 80 above the site, in the order the star visits them.
        Object& building = addPicture(site, "Building", zAxis * (z += 20));
        addPicture(building, "Ulightup").get<SpriteRenderer>().color.a = 0;
        *target = building.addChild();
    }
    star.original = "common/glow";
    star.myparticle = add<ParticleSystem>().object();
    star.Mycheckpoint = add<CheckPointNew>().object();
    auto& gate = add<BlackGating>();
    gate.object().setActive(false);
    star.mystTr = gate.object();
    runFor(1);
    EXPECT_EQ(star.object().position(), here);

    // The star doesn't move without company, so the pair is put back beside it at each check until
    // it has gone the whole way.
    ASSERT_TRUE(runUntil(
        [&] {
            pin(star.object().position(), star.object().position() + xAxis);
            return Lv3LineMoveStar::Levelunlocked;
        },
        5));
    runFor(1);
    EXPECT_TRUE(gate.isUnlocked && star.Mycheckpoint->get<CheckPointNew>().isActivated);
    EXPECT_EQ(star.targetStar3->parent().get<SpriteRenderer>().picture(), star.original);
}

TEST_F(City, WindowsFillTheirFacadeOnce) {
    auto& grid = site.setLocalScale({14, 1, 10}).add<GenerateWindow>();
    grid.window = {"Window", [](Object&) {}};
    grid.Hnumber = 3;
    grid.Vnumber = 2;
    run(3);
    ASSERT_EQ(site.childCount(), 6);
    // Windows and the gaps around them share the width equally: 3 windows and 4 gaps in 14 make
    // each 2 wide, and 2 windows and 3 gaps in 10 again give 2. The last window is centred at -7 +
    // 10 + 1 = 4 across and -5 + 2 + 1 = -2 in height. Its size is checked in the world, so the
    // facade's own scale must not stretch it.
    EXPECT_LT(distance(site.child(5).position(), here + Vec3(4, 0.1, -2)), 1e-3);
    EXPECT_LT(distance(site.child(5).worldScale(), {2, 1, 2}), 1e-3);
}

TEST_F(City, AStormCloudStrikesStarBOnlyOnceTheDiveHasBroughtItUp) {
    Object& cloud = addPicture(site, "Cloud", yAxis * -60);
    // At 200 tall the box reaches from -160 to 40, so it touches the pair even while the cloud
    // hangs at -60. The missing strike is then due to the depth and not to a missed touch.
    cloud.add<BoxCollider>(Vec3{10, 200, 10});
    cloud.add<IndieDarkCloud>();
    const auto strikes = [&] {
        // Leaving first makes the stars enter the cloud again, so each call tries a fresh touch.
        leave();
        standAt(xAxis, {});
        return CharacterManager::isHit[1];
    };
    runFor(2);
    EXPECT_FALSE(strikes());
    cloud.setY(0);
    EXPECT_FALSE(strikes());  // still fading in
    runFor(2);
    EXPECT_TRUE(strikes());
    EXPECT_FALSE(CharacterManager::isHit[0]);
}

TEST_F(City, TheGateStrikesUntilTenSecondsAfterTheLastSubLevel) {
    Ref<Object> gate = site.addChild("Gate");
    gate->addChild("Bottom");
    gate->addChild("BlackMask");
    gate->add<LighteningGating>();
    // The finish isn't handed this checkpoint, so it has to find it by itself.
    auto& checkPoint = place("CheckPoint_2").add<CheckPointNew>();
    auto& finish = add<Level3Finished>();
    finish.finalSubLevel = add<Level3SublevelManager>().object();
    finish.mystTr = gate;
    finish.particleTr = add<ParticleSystem>().object();

    // The final sub-level holds no puzzles, so the ten seconds start at once. 9.8 is just short of
    // them, and four more leave time for the gate to go.
    standAt({1, 0, 1}, {0, 0, 1}, 9.8f);
    EXPECT_FALSE(Level3Finished::isFinished);
    EXPECT_TRUE(CharacterManager::isHit[1]);
    runFor(4);
    EXPECT_TRUE(Level3Finished::isFinished && checkPoint.isActivated);
    EXPECT_FALSE(gate);
    EXPECT_FALSE(CharacterManager::isHit[1]);
}

TEST_F(City, AfterTheFinishThePiecesTheCameraHasPassedComeOutAndPillarsJoinTheRun) {
    // A pillar that joins the run becomes a child of this object, 5000 up, and must still keep its
    // place in the world.
    const Object& speeding = place("Level_4_Speeding", {0, 0, 5000});
    const auto addPillar = [&](float bottom) -> Lv3PilarLightUp& {
        Object& pillar = addPicture(site, "Pillar", {20, 0, 0});
        pillar.add<ParticleSystem>();
        pillar.addChild("Bottom", zAxis * bottom);
        pillar.addChild("Shooter").add<ShootingLight>().lightPrefab = {"Light", [](Object&) {}};
        return pillar.add<Lv3PilarLightUp>();
    };
    // The two differ only in the height of their Bottom child, and that decides which of them the
    // camera has passed.
    auto &passed = addPillar(-50), &ahead = addPillar(500);
    const Vec3 placed = passed.object().position();
    auto& station = addPicture(site, "Station", zAxis * -50).add<Lv3StationLightUp>();
    auto& late = addPicture(site, "Glow").add<Lv3FinishedLightUp>();
    late.delay = 0.25f;
    Object& transparent = addPicture(site, "Clear");
    transparent.get<SpriteRenderer>().material.tintColor.a = 0;
    const Ref<Object> clear = transparent.add<Lv3DarkCloudDisappear>().object();
    auto& cloud = addPicture(site, "Cloud").add<Lv3DarkCloudDisappear>();
    cloud.object().get<SpriteRenderer>().material.tintColor.a = 1;
    cloud.turnOffZOffSet = -100;
    const auto alphaOf = [](const Behaviour& piece) { return piece.object().get<SpriteRenderer>().color.a; };

    standAt(xAxis, {}, 1);
    EXPECT_FALSE(clear);  // a cloud that starts transparent goes at once
    EXPECT_FALSE(passed.active || passed.object().get<ParticleSystem>().emitting);
    EXPECT_EQ(alphaOf(passed) + alphaOf(station) + alphaOf(late), 0);

    CityFinish::isFinished = true;
    standAt(xAxis, {}, 0.5f);
    EXPECT_TRUE(passed.active && passed.object().get<ParticleSystem>().emitting);
    EXPECT_TRUE(passed.object().child("Shooter").get<ShootingLight>().active);
    EXPECT_EQ(&passed.object().parent(), &speeding);
    EXPECT_LT(distance(passed.object().position(), placed), 0.001f);
    // In half a second the station gains 0.5. The pillar fades in at half that speed, and the late
    // piece spends the first 0.25 seconds waiting, so both are at 0.25.
    EXPECT_NEAR(alphaOf(passed), 0.25, 0.02);
    EXPECT_FALSE(ahead.active);
    EXPECT_EQ(alphaOf(ahead), 0);
    EXPECT_NEAR(alphaOf(station), 0.5, 0.02);
    EXPECT_NEAR(alphaOf(late), 0.25, 0.02);
    EXPECT_NEAR(cloud.object().get<SpriteRenderer>().material.tintColor.a, 0.9, 0.01);
}

TEST_F(City, WithTwoPlayersTheFirstPyramidLightsWhatStarAHasPassed) {
    Object& pyramid = site.addChild("Pyramid");
    // Trigger NONE keeps the stars from lighting these lamps by coming near, so it is the rule
    // that fills them.
    const Lights &low = addLamp(pyramid, zAxis * -10, NONE), &high = addLamp(pyramid, zAxis * 10, NONE);
    const auto& rule = pyramid.add<For2PMod_LightUpFirstPyramaidIn>();
    standAt(xAxis, {});
    EXPECT_FALSE(low.isFull());

    // The choice takes effect while the rule is already running. At height 0 star A has passed the
    // lamp at -10 but not the one at 10, so the rule stays enabled until both are full.
    TitleChoice::twoPlayerMode = true;
    standAt(xAxis, {});
    EXPECT_TRUE(low.isFull());
    EXPECT_FALSE(high.isFull());
    EXPECT_TRUE(rule.enabled());
    standAt(xAxis + zAxis * 20, zAxis * 20);
    EXPECT_TRUE(high.isFull());
    EXPECT_FALSE(rule.enabled());
}

TEST_F(City, TheWorldTreeFillsUpToTheCameraAndNeverDrains) {
    for (const char* name : {"tree_0", "tree_1", "tree_2", "tree_lit", "Bottom"}) addPicture(site, name);
    site.add<AxisMundiSpriteManager>();
    const Material& mask = site.child("tree_lit").get<SpriteRenderer>().material;
    standAt({1, 0, 400}, {0, 0, 400});
    site.setY(120);
    runFor(5);
    EXPECT_NEAR(site.child("tree_0").get<SpriteRenderer>().color.a, 0.5, 0.01);
    EXPECT_EQ(mask.tintColor.a, 0);

    CityFinish::isFinished = true;
    runFor(6);
    // Time has passed with the pair 400 up. Coming back down to the site must not lower what has
    // been filled.
    standAt(xAxis, {}, 2);
    EXPECT_NEAR(mask.alphaPivot, 0.5, 0.01);
}

}  // namespace
}  // namespace lirrow
