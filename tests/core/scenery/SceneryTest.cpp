/*
 * Places pieces of background scenery, flies a pair of stars and a camera past them, and checks
 * where the pieces end up and how they look. The fixture owns the stars and the camera; flyTo()
 * moves all three and runs the frames in which the components react. Many tests make several
 * flights in a row because the components remember earlier ones, so the order of the calls is part
 * of each case. The last two tests draw real frames and look at pixels instead.
 */
#include "core/pair/CharacterManager.h"
#include "core/scenery/Arranging.h"
#include "core/scenery/Followers.h"
#include "core/scenery/Overlays.h"
#include "core/scenery/SelfRemoval.h"
#include "core/scenery/Turning.h"
#include "support/DrawingTest.h"

namespace lirrow {
namespace {

using STAGE = CharacterManager::STAGE;
using LV6STAGE = CharacterManager::LV6STAGE;
using EndState = CharacterManager::EndState;

class Scenery : public EngineTest {
protected:
    // Gives a component a sprite on the same object, for those whose colour or visibility is
    // checked. Without template before add<T>(), the dependent call would not parse.
    template <class T>
    T& addOnSprite(Vec3 at = {}) {
        return add<SpriteRenderer>(at).object().template add<T>();
    }
    static Color colorOf(const Component& component) { return component.object().get<SpriteRenderer>().color; }

    /// Puts the stars and the camera there for two frames.
    void flyTo(float x, float z = 0) {
        // The stars stand 5 to either side, so their midpoint is x, while the camera hangs 50
        // above that point.
        starA.setPosition({x - 5, 0, z});
        starB.setPosition({x + 5, 0, z});
        camera.setPosition({x, 50, z});
        run(2);
    }

    Object &starA = place("Char1"), &starB = place("Char2"), &camera = addCamera(root());
};

TEST_F(Scenery, TheLandscapeIsDraggedAlongAndTheCoverThickensAndStays) {
    auto& landscape = add<BackgroundBoundary>();
    auto& cover = addOnSprite<BlackFadeFollow>();
    cover.myLandscape = landscape.object();
    cover.myCamera = camera;
    flyTo(450, 7);
    // The cover takes x and z from the camera but lies at y = -100, far below the camera's 50.
    EXPECT_EQ(cover.object().position(), Vec3(450, -100, 7));
    flyTo(0);
    // The flight to 450 thickened the cover, and coming back to 0 must not thin it again.
    EXPECT_EQ(colorOf(cover), black.withAlpha(0.5));
    flyTo(-600);
    // The landscape trails the flight by at most 550: -600 + 550 = -50, and on the other side 700
    // - 550 = 150.
    EXPECT_EQ(landscape.object().x(), -50);
    flyTo(700);
    EXPECT_EQ(landscape.object().x(), 150);
}

TEST_F(Scenery, AMountainFollowsTheClimbUntilItHasShownFully) {
    auto& mountain = addOnSprite<BackgroundBoundary>();
    mountain.Mountain = true;
    // The alpha rises from z = 2330 over 30 units: 2345 gives 15 / 30 = 0.5 and 2336 gives 6 / 30
    // = 0.2. After 2400 has shown the mountain fully, going back to 2310 no longer hides it.
    for (const auto& [z, alpha] : {std::pair{2000, 0.f}, {2345, 0.5f}, {2336, 0.2f}, {2400, 1.f}, {2310, 1.f}}) {
        flyTo(900, z);
        EXPECT_FLOAT_EQ(clamp01(colorOf(mountain).a), alpha) << z;
    }
    // At x = 900 a plain landscape would have been dragged along; a mountain keeps its x.
    EXPECT_EQ(mountain.object().x(), 0);
}

TEST_F(Scenery, AFollowerFallsBehindSlowlyAndStartsAfreshWhenThePairReturns) {
    auto& follower = add<BackGroundFollow>({100, 0, 0});
    follower.playerTr = {starA, starB};
    follower.DifferValue = 83;
    flyTo(140);
    runFor(5);
    // It comes to rest DifferValue behind the pair: 140 - 83 = 57.
    EXPECT_NEAR(follower.object().x(), 57, 0.05);
    flyTo(130);
    // When the pair turns back to 130 the follower stays where it is, and only its running
    // distance is set anew, to 80.
    EXPECT_NEAR(follower.object().x(), 57, 0.05);
    EXPECT_EQ(follower.tempDiffer, 80);
}

TEST_F(Scenery, BackgroundsComeRoundTheCamera) {
    auto& parallax = add<WarpupBackground>();
    parallax.distanceRatio = 0.5f;
    Object& deep = add<SimpleWrapUp>({0, -150, 0}).object();
    run();
    // With a ratio of 0.5 the parallax sits at half the camera's x until it lags too far, then
    // gains 400: 502 / 2 + 400 = 651. It keeps that shift on the way back, 480 / 2 + 400 = 640.
    // The deep one jumps by a whole 1000 and returns.
    for (const auto& [x, parallaxX, deepX] : {std::array{400, 200, 0}, {502, 651, 1000}, {480, 640, 0}}) {
        flyTo(x);
        EXPECT_EQ(parallax.object().x(), parallaxX);
        EXPECT_EQ(deep.x(), deepX);
    }
}

TEST_F(Scenery, ACloudTurnsBackOneUnitShortOfEachBound) {
    auto &cloud = add<CloudFloat>({100, 0, 0}), &still = add<CloudFloat>();
    cloud.leftBound = 10;
    cloud.rightBound = 4;
    // At 3 units a second the cloud goes right to 103 and is back at 100 after two seconds. Four
    // more take it left to 91, 9 units in three seconds, and then 3 back to 94.
    runFor(2);
    EXPECT_NEAR(cloud.object().x(), 100, 0.2);
    runFor(4);
    EXPECT_NEAR(cloud.object().x(), 94, 0.3);
    // Without bounds a cloud has no room to float and stays put.
    EXPECT_EQ(still.object().x(), 0);
}

TEST_F(Scenery, ACloudDoesNotStickAtItsBoundWhenFramesGetShorter) {
    auto& cloud = add<CloudFloat>();
    cloud.leftBound = cloud.rightBound = 4;
    cloud.floatingSpeed = 3.3f;
    ASSERT_TRUE(runUntil([&] { return cloud.object().x() >= 3; }));
    // A long frame can carry the cloud further past its turning point than one short frame brings
    // it back. If it reversed merely for being outside, it would flip every frame and never get
    // away; here one second must take it from 3 to below 0.
    fps = 240;
    runFor(1);
    EXPECT_LT(cloud.object().x(), 0);
}

TEST_F(Scenery, OnlyTheLastLockedAxisFollows) {
    auto& lock = add<LockRelativePos>({1, 2, 3});
    lock.targetTr = camera;
    // Both axes are asked for, yet only z follows: 3 + 20 = 23, while x stays 1.
    lock.lockX = lock.lockZ = true;
    run();
    flyTo(10, 20);
    EXPECT_EQ(lock.object().position(), Vec3(1, 2, 23));
}

TEST_F(Scenery, TheGatePartsForGoodOnceStarAHasComeNear) {
    auto &left = add<BlackMaskMove>({-829, 0, 100}), &right = add<BlackMaskMove>({10, 0, 100});
    left.playerTr = right.playerTr = {starA, starB};
    // The gate lies at z = 100, so star A at 50 is exactly 50 away, which is not yet near enough;
    // 51 is.
    flyTo(0, 50);
    EXPECT_EQ(right.object().x(), 10);
    flyTo(0, 51);
    // Flying off again must not stop the gate once it has begun to part.
    flyTo(0, 0);
    runFor(2);
    // It moves 2 units a second, for the two seconds and the four frames of the last two flights:
    // 10 + 2 * 124 / 60 = 14.13. The left half started at -829 and halts at -830.
    EXPECT_NEAR(right.object().x(), 14.13, 0.05);
    EXPECT_NEAR(left.object().x(), -830, 0.05);
}

TEST_F(Scenery, TheVignettesFollowTheStages) {
    struct Row {
        STAGE stage;
        LV6STAGE fall;
        EndState end;
        float inPlay, inScreenshot;
    };
    auto& vignette = addOnSprite<VisionFocus>();
    auto& frame = addOnSprite<VisionFocusScreenshot>();
    const auto& sprite = vignette.object().get<SpriteRenderer>();
    // The rows share one pair of vignettes, so each stage also has to undo what the one before it
    // left behind.
    for (const Row& row : {Row{STAGE::II, {}, {}, 0, 0.5f},
                           {STAGE::IV, {}, {}, 0, 0.1f},
                           {STAGE::V, {}, {}, 1, 0},
                           {STAGE::VI, LV6STAGE::ENTER, {}, 0.2f, 0.3f},
                           {STAGE::VI, LV6STAGE::FALL, {}, 0.8f, 0.3f},
                           {STAGE::VI, LV6STAGE::DEATH, {}, 0.5f, 0.3f},
                           {STAGE::END, {}, EndState::MIRRORCROSS, 0.8f, 0},
                           {STAGE::END, {}, EndState::STRAIGHTUP, 0, 0.1f}}) {
        CharacterManager::gameStage = row.stage;
        CharacterManager::Lv6Stage = row.fall;
        CharacterManager::endState = row.end;
        // Long enough for the fades to finish, as the colours are compared exactly.
        runFor(10.1f);
        EXPECT_EQ(colorOf(frame), black.withAlpha(row.inScreenshot));
        EXPECT_EQ(sprite.enabled(), row.inPlay > 0);
        const Color color = row.stage == STAGE::V ? vignette.snowColor : vignette.meteorColor;
        // A disabled sprite may hold whatever colour it last had, so its colour counts only while
        // it is enabled.
        EXPECT_TRUE(!sprite.enabled() || sprite.color == color.withAlpha(row.inPlay));
    }
}

TEST_F(Scenery, EachSpinnerTurnsItsOwnWay) {
    auto& spinning = add<Spinning>();
    auto& rotating = add<RotatingXYZ>();
    spinning.myAxis = rotating.rotateAxis = Spinning::AXIS::Z;
    // Angles are read within 0 to 360, so a turn of -80 degrees appears as 280. The list also
    // creates the last three spinners, and it has to stand before run(60) so that all of them turn
    // for the same second.
    const std::pair<Component*, Vec3> afterOneSecond[] = {{&spinning, {0, 0, 80}},
                                                          {&rotating, {0, 0, 280}},
                                                          {&add<BlackHole>(), {0, 0, 310}},
                                                          {&add<SymbolSpin>(), {0, 30, 0}},
                                                          {&add<RotateSparkTrail>(), {0, 0, 240}}};
    run(60);
    for (const auto& [spinner, angles] : afterOneSecond) EXPECT_LT(distance(spinner->object().euler(), angles), 0.1f);
}

TEST_F(Scenery, EachCopyGetsARandomSizeOnce) {
    const Template rock("Rock", [](Object& copy) { copy.add<RandomSize>(); }, {}, {10, 20, 10});
    Object &first = rock.copy(), &second = rock.copy();
    run();
    EXPECT_NE(first.localScale(), second.localScale());
    EXPECT_NEAR(first.localScale().x, 10, 1);
    // The template is twice as high as wide. The random factor must apply to the whole scale, or
    // copies would be distorted.
    EXPECT_FLOAT_EQ(first.localScale().y, 2 * first.localScale().x);
    // The component removes itself after its work, so the size is not drawn again in later frames.
    EXPECT_FALSE(first.find<RandomSize>());
}

TEST_F(Scenery, ABurstIsRemovedOnlyWithItsLastParticle) {
    // A Ref turns false when its object is destroyed, which a plain reference could not show.
    const Ref<Object> holder = place("Holder");
    auto& particles = holder->addChild().add<ParticleSystem>();
    particles.duration = 1;
    particles.object().add<ParticleSelfDestory>().destroyParent = true;
    runFor(3);
    // Three seconds are well past the duration of 1, but the system still runs, so nothing may be
    // removed yet.
    ASSERT_TRUE(holder);
    particles.stop();
    runFor(1.1f);
    EXPECT_FALSE(holder);
}

TEST_F(Scenery, PillarsRecedeEverFasterAndAreLaidAfresh) {
    auto& row = add<PillarGenerator>({100, 0, 0});
    row.pillar = Template("Pillar", [](Object& copy) { copy.addChild().add<SpriteRenderer>(); });
    row.number = 3;
    row.interval = 9;
    row.BuildObject();
    // Building twice must replace the first set and not add to it.
    row.BuildObject();
    ASSERT_EQ(row.object().childCount(), 5);
    // Sideways the steps are equal, 5 and then 10, but the depth goes from 3 to 8, so the gaps
    // widen with distance.
    EXPECT_EQ(row.object().child(1).position(), Vec3(105, -0.5, 3));
    EXPECT_EQ(row.object().child(4).position(), Vec3(90, -1, 8));
    EXPECT_EQ(row.object().getInChildren<SpriteRenderer>().sortingLayer, SortingLayer::MidgroundDeep);
    // An empty template still clears the old pillars and lays no new ones.
    row.pillar = {};
    row.BuildObject();
    EXPECT_EQ(row.object().childCount(), 0);
}

TEST_F(Scenery, TheDefaultLayeringSetsOnlyTheOrder) {
    auto& mesh = add<MeshRenderer>();
    // A layer chosen beforehand has to survive, because a layering left at its defaults has only
    // an order to give.
    mesh.sortingLayer = SortingLayer::Foreground;
    mesh.object().add<MeshRendererLayering>().orderInLayer = 4;
    run();
    EXPECT_EQ(mesh.sortingLayer, SortingLayer::Foreground);
    EXPECT_EQ(mesh.order, 4);
}

using DrawnScenery = DrawingTest;

TEST_F(DrawnScenery, ABlurSpreadsTheEdgesOfACopyAndKeepsItsColour) {
    Pixels pixels(40, 40);
    // Fills the top left quarter and leaves the rest clear. Shown 40 wide, the red ends at the
    // sprite's middle, so x = -50 and x = 50 lie right on an edge.
    for (int i = 0; i < 400; ++i) pixels.set(i % 20, i / 20, red);
    const Picture corner(pixels);
    addSprite(root(), "Soft", corner, {.at = {-50, 0, 0}, .width = 40}).object().add<SpriteBlur>().blurShader =
        Rendering::blurred;
    auto& withoutShader =
        addSprite(root(), "Sharp", corner, {.at = {50, 0, 0}, .width = 40}).object().add<SpriteBlur>();
    draw();
    EXPECT_TRUE(shows(-60, 10, red));
    // Half red at the edge shows the spreading, while the point 10 further in above stays pure
    // red.
    EXPECT_NEAR(at(-50, 10).r, 0.42f, 0.06f);
    EXPECT_TRUE(shows(50, 10, black));
    // Without a shader the component switches itself off and the sprite is drawn sharp.
    EXPECT_FALSE(withoutShader.enabled());
}

TEST_F(DrawnScenery, TheFogClearsWhereItsCameraSeesLight) {
    constexpr int maskLayer = 12;
    camera.background = blue;
    // The mask square is hidden from the main camera and is the only thing the fog camera sees, so
    // it can clear the fog without ever being visible itself.
    camera.cullingMask = ~layerBit(maskLayer);
    addSquare({.at = {30, 0, 15}, .width = 20}).object().layer = maskLayer;
    Object& eye = camera.object().addChild("Fog camera");
    eye.add<Camera>().cullingMask = layerBit(maskLayer);
    eye.add<FogMaskCamera>().material = addSquare({.width = 500, .color = red});
    draw();
    // The fog camera has its own view angle, so the square at (30, 15) lands about 1.73 times
    // further out, at (52, 26). The mirrored point below must stay fogged, which catches a mask
    // applied upside down.
    EXPECT_TRUE(shows(52, 26, blue));
    EXPECT_TRUE(shows(52, -26, red));
}

}  // namespace
}  // namespace lirrow
