/*
 * Steers the camera by placing the two stars, markers and stage, and then reads its position, its
 * static focus, zoom and shake, or the log. The focus starts between the stars and is then bent by
 * requests, attractors or repulsors, and the camera eases after it, so most checks first let some
 * seconds pass. The later tests cover the shake, the screen bounds that follow from the camera's
 * position, and the objects that move along with it.
 */
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/camera/CameraMarkers.h"
#include "core/camera/FollowCamera.h"
#include "core/flow/GameController.h"
#include "core/shared_state/City.h"
#include "core/shared_state/Lights.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

class CameraRig : public PairTest {
protected:
    /// Holds the stars still, so that the focus is exactly between them.
    void settle(Vec3 aAt, Vec3 bAt, float seconds, STAGE stage = STAGE::II) {
        CharacterManager::gameStage = stage;
        pin(aAt, bAt);
        for (int frame = 0; frame < seconds * fps; ++frame) {
            // The speeds are cleared before each frame, since pinned stars could still gather
            // speed and so shift the focus.
            CharacterManager::xSpeed = CharacterManager::upSpeed = {};
            run();
        }
    }

    // The marker's own tag is set before the component is added, because an untagged marker logs a
    // warning. The size becomes the object's scale, which serves as an attractor's radius.
    template <class Marker>
    Marker& addMarker(Object& parent, std::string_view name, Vec3 at, float size = 1) {
        return parent.addChild(name, at).setTag(Marker::tag).setLocalScale(size).template add<Marker>();
    }

    // The focus lies 0.6 above the stars in z, so 899.4 puts it at exactly 900, level with the
    // markers below.
    static constexpr Vec3 aloft{0, 0, 899.4};
};

TEST_F(CameraRig, WaitsOverTheLakeAndThenFramesBothStars) {
    EXPECT_EQ(camera.position(), Vec3(-40, 100, 15));
    runFor(2);
    EXPECT_NEAR(camera.z(), 15.6f, 0.01);

    settle({35, 0, 920}, {0, 0, 900}, 25);
    // Halfway between the stars is x 17.5 and z 910, and the 0.6 lift makes it 910.6.
    EXPECT_LT(distance(camera.position(), {17.5, 65, 910.6}), 0.01f);
    settle({35, 0, 920}, {0, 0, 900}, 5.1f, STAGE::V);
    // In this stage the focus ends on star A at 35 and no longer halfway at 17.5.
    EXPECT_NEAR(CameraManager::targetedFocus.x, 35, 0.01);
}

TEST_F(CameraRig, EasesTowardTheFocusOfTheFrameBefore) {
    settle(aloft, aloft, 10);
    const float before = camera.x();
    settle(aloft + xAxis * 12, aloft + xAxis * 12, 1 / fps);
    // The focus has moved by 12, but the camera still works with the one from the frame before.
    // The next frame then covers 5 / fps of the 12.
    EXPECT_NEAR(camera.x(), before, 1e-3);
    run();
    EXPECT_NEAR(camera.x(), before + 12 * 5 / fps, 1e-3);
}

TEST_F(CameraRig, HoldsADirectionForItsTime) {
    settle(aloft, aloft, 10);
    CameraManager::ZoomIn(9);
    // The later call replaces the zoom of 9 seconds, which would otherwise still be running when
    // the ratio is checked for 1.
    CameraManager::ZoomOut(3);
    CameraManager::ReCentering(3, {100, 0, 950});
    settle(aloft, aloft, 3);
    EXPECT_EQ(CameraManager::zoomRatio, 1.8f);
    EXPECT_NEAR(camera.x(), 100, 0.5);
    settle(aloft, aloft, 0.1f);
    EXPECT_EQ(CameraManager::zoomRatio, 1);
    EXPECT_EQ(CameraManager::targetedFocus.x, 0);
}

TEST_F(CameraRig, SharesItsFocusAmongAttractors) {
    auto& first = addMarker<CameraAttractor>(root(), "First", {30, 0, 900}, 40);
    first.lockZoneRatio = 0.5f;
    settle(aloft, aloft, 0.1f);
    // The marker is 30 away, with a radius of 40 and a lock zone of half that, 20. That is midway
    // between the two, (40 - 30) / (40 - 20) = 0.5, so the focus goes half of the 30.
    EXPECT_NEAR(CameraManager::targetedFocus.x, 15, 0.01);

    first.lockZoneRatio = 0.9f;
    addMarker<CameraAttractor>(root(), "Second", {-10, 0, 900}, 40).lockZoneRatio = 0.9f;
    addMarker<CameraAttractor>(root(), "Far", {-41, 0, 900}, 40);
    settle(aloft, aloft, 0.1f);
    // The lock zones now reach 36, so both markers pull in full and the focus settles on their
    // mean, (30 - 10) / 2 = 10. The far one is 41 away, just beyond its radius of 40, and has no
    // share.
    EXPECT_NEAR(CameraManager::targetedFocus.x, 10, 0.01);

    first.active = false;
    settle(aloft, aloft, 10.1f);
    EXPECT_NEAR(CameraManager::targetedFocus.x, -10, 0.01);
}

TEST_F(CameraRig, IsHeldBackByTheCitysWallsUntilItIsFinished) {
    Object& walls = add<Lv3RepulsorManager>().object();
    const std::tuple<const char*, Vec3, float> sides[] = {
        {"left", {20, 0, 0}, 90}, {"right", {99, 0, 0}, -90}, {"top", {0, 0, 860}, 180}, {"bottom", {}, 0}};
    for (const auto& [side, at, angle] : sides) {
        addMarker<CameraRepulsor>(walls, std::string("CameraRepulsor_") + side, at).object().setEuler({0, angle, 0});
    }
    settle(aloft, aloft, 2, STAGE::III);
    // The left wall lies 20 to the right of the focus and the top one 40 below it; the focus gives
    // way by half of each, to x 10 and z 880. The other two walls are already respected.
    EXPECT_LT(distance(CameraManager::targetedFocus, {10, 0, 880}), 0.01f);
    EXPECT_EQ(logged("Repulsor"), 0);

    CityFinish::isFinished = true;
    settle(aloft, aloft, 2, STAGE::III);
    EXPECT_LT(distance(CameraManager::targetedFocus, {0, 0, 900}), 0.01f);
}

TEST_F(CameraRig, IsDrawnOnlyToLightsThatStillWait) {
    auto& node = add<LightNode>();
    auto& tree = add<TreeLight>();
    auto& toNode = addMarker<CameraAttractor>(node.object(), "Attractor", {});
    auto& toTree = addMarker<CameraAttractor>(tree.object(), "Attractor", {});
    toNode.object().add<TreeSymbolAttractorManager>();
    toTree.object().add<TreeStarAttractorManager>();
    run();
    EXPECT_TRUE(!toNode.active && toTree.active);
    node.myState = LightNode::STATE::DARK;
    tree.TreeStarActivated = true;
    run();
    EXPECT_TRUE(toNode.active && !toTree.active);
}

TEST_F(CameraRig, WarnsOfBadMarkers) {
    add<CameraAttractor>().object().setLocalScale(0);
    add<CameraRepulsor>().object().setEuler({30, 0, 0});
    run();
    // Neither marker was tagged, so each earns two warnings: one for its tag and one for its scale
    // or angle.
    for (const char* warning : {"radius cannot be 0 or less", "attractor isn't correctly tagged!",
                                "Repulsor eular x & z must be 0!", "CameraRepulsor isn't correctly tagged!"}) {
        EXPECT_EQ(logged(warning), 1) << warning;
    }
}

TEST_F(CameraRig, ShakesInRealTimeButNotWhilePaused) {
    CameraManager::Shake(2, 4);
    // Neither a weaker shake nor one without duration replaces the running one, which starts at 4
    // and has faded to 2 halfway through its 2 seconds.
    CameraManager::Shake(9, 3);
    CameraManager::Shake(0, 9);
    GameController::SetTimeScaleBase(0.1f, 100);
    runFor(1);
    EXPECT_NEAR(CameraManager::cameraShakeIntensity, 2, 0.01);
    EXPECT_GT(camera.euler().x, 90);

    GameController::ToPause();
    runFor(1);
    // The pause stops the fading as well as the motion, so the shake has its remaining half left.
    EXPECT_NEAR(CameraManager::cameraShakeIntensity, 2, 0.01);
    EXPECT_EQ(camera.euler().x, 90);
}

TEST_F(CameraRig, TellsWhatIsOnTheWidenedScreen) {
    camera.setPosition({0, 50, 0});  // it sees 51.3 to each side, and 28.9 up and down
    EXPECT_TRUE(Utility::WithinScreen({51, 0, -28}, 1));
    EXPECT_FALSE(Utility::WithinScreen({0, 0, -30}, 1));
    // A factor of 1.2 adds a fifth of the whole screen on each side, which is 1.4 times the half
    // extent: 51.3 becomes 71.8, and 28.9 becomes 40.4.
    EXPECT_TRUE(Utility::WithinScreen({-71, 0, 40}, 1.2f));
    EXPECT_FALSE(Utility::WithinScreen({73, 0, 0}, 1.2f));
    // The rectangle counts as soon as part of it shows: its lower edge is at 33 - 5 = 28, inside
    // 28.9, while from 35 it would be at 30.
    EXPECT_TRUE(Utility::RectWithinScreen({-60, 0, 33}, 20, 10, 1));
    EXPECT_FALSE(Utility::RectWithinScreen({-60, 0, 35}, 20, 10, 1));
    // All four corners lie outside the view here, so testing corners alone would miss it.
    EXPECT_TRUE(Utility::RectWithinScreen({}, 500, 500, 1));
}

TEST_F(CameraRig, CarriesItsFollowers) {
    Object& level = add<FollowCamera>({0, -5, 7}).object();
    Object& fixed = add<FollowCamera_2>(camera.position() + Vec3{3, -120, 4}).object();
    settle(aloft, aloft, 10);
    EXPECT_LT(distance(level.position(), {camera.x(), -5, 7}), 0.01f);
    // The first follower takes over only the camera's x. The second keeps its offset in x and z,
    // but stays at its starting height of 100 - 120 = -20.
    EXPECT_LT(distance(fixed.position(), {camera.x() + 3, -20, camera.z() + 4}), 0.01f);
}

}  // namespace
}  // namespace lirrow
