/*
 * Exercises single prototype scripts around a bare pair of stars: pickups, a meteor, a camera,
 * fading texts and sound. There is no controller here, so the stars stay where a test puts them,
 * and their distance and height are the inputs the scripts react to. Fades, sounds and camera
 * moves take time, so these tests run a known number of frames or seconds before they look at the
 * result.
 */
#include "core/pair/CharacterManager.h"
#include "core/shared_state/EarlierFlags.h"
#include "core/shared_state/EarlyGame.h"
#include "legacy/prototypes/Camera_3D.h"
#include "legacy/prototypes/DeveloperTests.h"
#include "legacy/prototypes/Pieces.h"
#include "legacy/prototypes/PrototypeSound.h"
#include "legacy/texts/Tutorials.h"
#include "scenes/kit/Kit.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class Prototypes : public EngineTest {
protected:
    static void addSparks(Object& owner) {
        owner.add<ParticleSystem>();
        // Adding these after the script is early enough, since a behaviour starts only in the next
        // frame.
        for (const auto* part : {"ShortTrail", "Spark", "Sphere_spark"}) owner.addChild(part).add<ParticleSystem>();
    }

    void liftBoth(float height) {
        a.setZ(height);
        b.setZ(height);
    }

    Object& a = place("Char1", {-20, 0, 0}).setTag("Player");
    Object& b = place("Char2").setTag("Player");
    Object& camera = addCamera(root());
};

TEST_F(Prototypes, AFallingStarStrikesAndFollowsStarBOnceItsCloudIsErased) {
    auto& cloud = add<EraseCloud>({0, 0, 500});
    cloud.object().add<ParticleSystem>();
    std::tie(cloud.myPlayer1, cloud.myPlayer2) = std::tie(a, b);
    auto& star = add<ActiveFallenStar>({0, 0, 3});
    addSparks(star.object());
    star.playerTr = {a, b};
    star.isFalling = true;
    star.activedarkcloud = cloud.object();

    run();
    EXPECT_EQ(star.myState, ChargedStar::STATE::FALLING);
    EXPECT_FALSE(EarlierFlags::hittingInitial);
    run();
    EXPECT_EQ(star.myState, ChargedStar::STATE::RECHARGING);
    EXPECT_TRUE(EarlierFlags::hittingInitial);

    // Star A is now 29 below the cloud, near enough to erase it, and that lets the recharging star
    // follow.
    a.setPosition({0, 0, 471});
    run();
    EXPECT_EQ(star.myState, ChargedStar::STATE::FOLLOWING_2);
    EXPECT_EQ(star.object().tag(), "FallenStar");
}

TEST_F(Prototypes, ACollectableNeedsBothStarsAndCountsOnce) {
    auto& pickup = add<Collectable>();
    addSparks(pickup.object());
    pickup.object().add<AudioSource>();
    pickup.collectDistance = 5;
    // Star B is on the pickup from the start but star A is 20 away, so a second passes without a
    // count.
    runFor(1);
    EXPECT_EQ(Global::collectcount, 0);
    a.setX(1);
    runFor(2);
    EXPECT_EQ(Global::collectcount, 1);
    // The steps add up to (1 + 2 + ... + 120) / 600 = 7260 / 600 = 12.1.
    EXPECT_NEAR(pickup.object().z(), 12.1, 0.4);  // 120 steps that grow by a six-hundredth
}

TEST_F(Prototypes, AMeteorComesBackAboveThePair) {
    liftBoth(450);
    auto& meteor = add<MeteorScript>({0, -40, 421});
    std::tie(meteor.myplayer1, meteor.myplayer2) = std::tie(a, b);
    ASSERT_TRUE(runUntil([&] { return meteor.object().z() > 450; }, 1));
    // Between 500 and 549, which is 50 to 99 above the pair at 450. Sideways it is within 40 of
    // -10, the middle between the stars.
    EXPECT_NEAR(meteor.object().z(), 524.5, 24.5);
    EXPECT_NEAR(meteor.object().x(), -10, 40);
    EXPECT_EQ(meteor.object().y(), 0);
}

TEST_F(Prototypes, TheOldCameraWaitsInThePreludeAndThenRisesAsTheStarsPart) {
    auto& follower = camera.add<Camera_3D>();
    std::tie(follower.char1, follower.char2) = std::tie(a, b);
    a.setZ(200);
    runFor(20);
    // Star A is at a height of 200, but in the prelude the camera does not follow it up.
    EXPECT_LT(distance(camera.position(), {-20, 50, 15}), 0.1);

    CharacterManager::gameStage = CharacterManager::STAGE::I;
    a.setPosition({-35, 0, 20});
    runFor(20);
    // The camera now stands at the middle of -35 and 0, and further back than the 50 of the
    // prelude.
    EXPECT_LT(distance(camera.position(), {-17.5, 70, 20}), 0.1);
}

TEST_F(Prototypes, TheKeyPGrabsTheView) {
    auto& grabber = camera.add<TestSaveImage>();
    auto& sprite = addSprite(root(), "Tester", {}, {});
    grabber.mytester = sprite.object();
    hold(Key::P);
    run(5);
    // The key is held for five frames, but one press makes one picture.
    EXPECT_EQ(logged("grabbed"), 1);
    EXPECT_EQ(sprite.size, Vec2(32, 18));
}

TEST_F(Prototypes, TheHintFadesInAndGivesWayWhenTheStarsMeet) {
    auto& hint = add<Tutorial>();
    run(100);
    // The hint gains 0.005 a frame, so 100 frames give 0.5. After the meeting has faded it out, 50
    // more frames bring it to 0.25.
    EXPECT_NEAR(hint.alpha, 0.5, 1e-3);
    a.setX(-4);
    run(100);
    EXPECT_NEAR(hint.alpha, 0, 0.011);
    run(50);
    EXPECT_NEAR(hint.alpha, 0.25, 0.011);
}

TEST_F(Prototypes, CreditsFadeInAndOutWithinABand) {
    auto& credits = add<Credits>();
    // The alpha carries over from one row to the next, so their order matters. Twenty frames
    // change it by 0.1: up at 720 and 840, down at 860, and not at all at 700 or 1100.
    for (const auto& [height, alpha] : {std::pair{700.f, 0.f}, {720, 0.1f}, {840, 0.2f}, {860, 0.1f}, {1100, 0.1f}}) {
        a.setZ(height);
        run(20);
        EXPECT_NEAR(credits.alpha, alpha, 1e-4) << height;
    }
}

TEST_F(Prototypes, TheMusicFollowsTheClimbAndTheEndSequence) {
    auto& music = add<audioManager>();
    std::tie(music.myplayer1, music.myplayer2) = std::tie(a, b);
    const Clip clip = "sounds/thunder_1";
    for (const auto* name : {"Fly1", "Fly2", "Rough", "Rebirth", "Death"}) {
        // The tracks start disabled, as being enabled is what marks the one that plays.
        music.object().addChild(name).add<AudioSource>(clip).setEnabled(false);
    }
    // Joins the names of all enabled tracks, so two playing at once would give a longer string and
    // fail the comparison.
    const auto playingAfter = [&](float time) {
        runFor(time);
        std::string names;
        for (const auto track : music.object().getAllInChildren<AudioSource>())
            names += track->enabled() ? track->object().name() : "";
        return names;
    };
    EXPECT_EQ(playingAfter(1), "");
    a.setX(-1);
    EXPECT_EQ(playingAfter(1), "Fly1");
    liftBoth(300);
    EXPECT_EQ(playingAfter(5.2f), "Fly2");
    // All tracks share one clip, so waiting for its length is enough to reach the next change;
    // high up, Fly2 and Rough take turns.
    EXPECT_EQ(playingAfter(clip.length()), "Rough");
    EXPECT_EQ(playingAfter(clip.length()), "Fly2");
    EarlierFlags::myEndState = EarlierFlags::EndState::RISING;
    EXPECT_EQ(playingAfter(0.1f), "Rebirth");
}

TEST_F(Prototypes, ThunderSoundsOnceAndGivesWayToRainAndNight) {
    auto& weather = add<SoundManager>();
    const auto& source = weather.object().add<AudioSource>();
    std::tie(weather.thunder, weather.rain, weather.night) =
        std::tuple("sounds/thunder_1", "sounds/thunder_2", "sounds/thunder_3");
    weather.myplayer1 = a;
    liftBoth(300);
    run();
    EXPECT_TRUE(source.clip == weather.thunder && source.isPlaying());
    // Just past the end of the thunder, when the same source must have gone over to the looping
    // rain.
    runFor(weather.thunder.length() + 0.1f);
    EXPECT_TRUE(source.clip == weather.rain && source.isPlaying() && source.loops);
    liftBoth(1001);
    runFor(5);
    EXPECT_EQ(source.clip, weather.night);
    EXPECT_FLOAT_EQ(source.volume(), 0.2f);
}

}  // namespace
}  // namespace lirrow
