/*
 * Checks the pieces that guide the pair upward: checkpoints, constellations, the gates that set a
 * floor and a ceiling, the flash hint and the edge pointer. The fixture builds small levels of two
 * puzzle stars joined by a line, and gates that each refer to one level's constellation. Tests
 * then set flags or move the pair, and read the static limits and counts that the pieces work out
 * together.
 */
#include "../PosedPairTest.h"
#include "chapters/light/checkpoints/HintCollect.h"
#include "chapters/light/storm/Clouds.h"
#include "core/effects/CloudSplash.h"

namespace lirrow {
namespace {

class Checkpoints : public PosedPairTest {
protected:
    // The pointer is held by Ref because a finished level destroys it.
    struct Level {
        wholeConstellationIgnite& whole;
        std::array<Ref<constellationPuzzleStar>, 2> stars;
        Ref<Renderer> line;
        Ref<HintCollect> pointer;
    };

    HintCollect& addPointer(Object& parent, Object& stars) {
        auto& pointer = parent.addChild(HintCollect::objectName).add<HintCollect>();
        pointer.myplayer = a;
        pointer.mylens = addGlow(pointer.object(), "Lens", 5, white);
        pointer.starParent = stars;
        return pointer;
    }

    Level addLevel() {
        Object& holder = place("Level");
        Object& whole = holder.addChild("Constellation");
        const auto addLight = [&]() -> Object& { return addGlow(whole, "Light", 1, white).object(); };
        Level level{whole.add<wholeConstellationIgnite>(), {}, {}, addPointer(holder, whole)};
        for (auto& star : level.stars) star = addLight().add<constellationPuzzleStar>();
        level.line = addLight().get<Renderer>();
        level.line->object().add<beam>().stars = {level.stars[0]->object(), level.stars[1]->object()};
        level.whole.totalCount = 2;
        // A level is its own successor until a test links it to another one.
        level.whole.nextCon = whole;
        level.pointer->setEnabled(false);
        return level;
    }

    constellationCheckpoint& addGate(float z, const Level& level) {
        auto& gate = add<constellationCheckpoint>({0, 0, z});
        gate.bTr = b;
        gate.conTr = level.whole.object();
        for (const char* name : {"FloatingCloud", "StarSeaRising", "Cloud_dark_huge"}) {
            gate.object().addChild(name).add<ParticleSystem>().emitting = false;
        }
        Object& cloud = gate.object().child("Cloud_dark_huge");
        cloud.add<SphereCollider>();
        cloud.addChild("Rain").setActive(false).add<Rain>();
        cloud.add<ClearDarkCloud>().setEnabled(false);
        return gate;
    }
};

TEST_F(Checkpoints, OneActivatesItselfForBothStarsOnlyAndTheHighestHolds) {
    addCheckPoint(root(), "High", 500).selfActivating = true;
    auto& low = addCheckPoint(root(), "Low", 100);
    low.autoZoom = false;
    b.setZ(411);
    run();
    EXPECT_EQ(CharacterManager::checkPointZPos, 0);

    // At 411 both stars are 89 below the high checkpoint, which is close enough. Star B alone at
    // that height wasn't.
    a.setZ(411);
    run();
    EXPECT_EQ(CameraManager::zoomRatio, 1.8f);
    // Put back to 1, so that any zoom from the low checkpoint would show. With autoZoom off it
    // must leave the ratio alone, and its 100 must not replace the 500.
    CameraManager::zoomRatio = 1;
    low.isActivated = true;
    run();
    EXPECT_EQ(CharacterManager::checkPointZPos, 500);
    EXPECT_EQ(CameraManager::zoomRatio, 1);
}

TEST_F(Checkpoints, ConstellationsLightInTurnAndCountEachStarOnce) {
    const Level first = addLevel(), second = addLevel();
    first.whole.isFirstLevel = true;
    first.whole.nextCon = second.whole.object();
    add<conLevelManager>().constellations = {first.whole.object(), second.whole.object()};
    // The second level's star is lit before its turn. It isn't counted while the first level is
    // unfinished, and is picked up as soon as the turn passes on. The flags stay set through many
    // frames, yet each star adds only one.
    first.stars[0]->isIgnited = second.stars[0]->isIgnited = true;
    runFor(2);
    EXPECT_EQ(first.whole.igniteCount, 1);
    EXPECT_EQ(second.whole.igniteCount, 0);
    EXPECT_NEAR(first.line->material.tintColor.a, 0.1, 0.01);

    first.stars[1]->isIgnited = true;
    runFor(3);
    EXPECT_NEAR(first.line->material.tintColor.a, 0.5, 0.01);
    EXPECT_FALSE(first.pointer);
    EXPECT_TRUE(second.pointer->enabled());
    EXPECT_EQ(second.whole.igniteCount, 1);
    EXPECT_EQ(conLevelManager::currentCon, Ref(second.whole.object()));

    runFor(4);
    EXPECT_NEAR(first.line->material.tintColor.a, 0.4, 0.01);
}

TEST_F(Checkpoints, TheCeilingIsTheLowestClosedOneAndTheFloorTheHighestOpen) {
    const Level lower = addLevel(), upper = addLevel();
    // The higher gate is added first, so the ceiling of 100 can't come from the order of creation.
    addGate(300, upper);
    addGate(100, lower).isSoftGating = true;
    add<FloatingCheckPoint>({0, 0, 130}).bTr = b;
    findAny<FloatingCheckPoint>()->object().addChild("FloatingCloud").add<ParticleSystem>();
    run();
    EXPECT_EQ(constellationCheckpoint::maxZPos, 100);
    EXPECT_EQ(FloatingCheckPoint::minZPos, -infinity);

    // Just above the soft gate at 100, star B completes the lower constellation with none of its
    // stars lit. The gate then becomes the floor, and the closed one at 300 the ceiling.
    b.setZ(101);
    run(2);
    EXPECT_TRUE(lower.whole.wholeIsIgnited);
    EXPECT_EQ(constellationCheckpoint::minZPos, 100);
    EXPECT_EQ(constellationCheckpoint::maxZPos, 300);
    EXPECT_EQ(FloatingCheckPoint::minZPos, 130);
}

TEST_F(Checkpoints, OnlyStarBFlashesTheConstellations) {
    add<ConstellationFlashHint>().object().add<SphereCollider>(5.f);
    a.setPosition({});
    runFor(0.3f);
    EXPECT_EQ(ConstellationFlashHint::flashBrightness, 0);

    b.setPosition({});
    runFor(0.35f);
    EXPECT_NEAR(ConstellationFlashHint::flashBrightness, 1, 0.1);
    runFor(0.5f);
    EXPECT_EQ(ConstellationFlashHint::flashBrightness, 0);
}

TEST_F(Checkpoints, ThePointerStandsOnTheEdgeTowardAnyStarAndHidesWithNone) {
    camera.setY(50);
    a.setPosition({});
    Object& stars = place("Stars");
    Object& star = stars.addChild();
    const auto& pointer = addPointer(root(), stars);
    // Half the view's height at distance 50 with a half angle of 30 degrees is 50 * tan 30 =
    // 28.8675; times 16 / 9 that gives the half width of 51.32.
    constexpr float top = 28.8675f, side = 51.32f;
    // The direction from the player to the star is stretched until it meets the nearer edge: (200,
    // 50) shrinks by 51.32 / 200, which leaves a height of side / 4. The last case must stay last:
    // a star on the player gives no direction, so the pointer keeps the edge of the case before.
    const std::pair<Vec3, Vec3> cases[] = {{{0, 0, 200}, {0, 0, top}},
                                           {{100, 0, -200}, {top / 2, 0, -top}},
                                           {{-200, 0, 0}, {-side, 0, 0}},
                                           {{200, 0, 50}, {side, 0, side / 4}},
                                           {{0, 0, 0}, {side, 0, side / 4}}};
    for (const auto& [at, edge] : cases) {
        star.setPosition(at);
        runFor(0.2f);
        EXPECT_LT(distance(pointer.object().position(), edge), 0.01f) << at.x << ' ' << at.z;
    }
    EXPECT_NEAR(pointer.mylens->color.a, 0.6, 0.05);

    star.destroy();
    runFor(1);
    EXPECT_FALSE(pointer.mylens->enabled());
}

}  // namespace
}  // namespace lirrow
