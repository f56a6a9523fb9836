/*
 * Follows one controller through its whole story: the companion star is lost, a new one appears
 * ahead, sinks to a floor and waits to be touched, and this happens twice before the ending.
 * Progress is kept in global flags, and the heights of star A trigger the changes, so the long
 * test has to pass its stages in order. The shorter tests cover the keys, the push between the
 * stars and the collecting of lights.
 */
#include "core/shared_state/EarlyGame.h"
#include "legacy/private_edition/DragControl.h"
#include "legacy/private_edition/Story.h"
#include "legacy/private_edition/Surroundings.h"
#include "scenes/kit/Kit.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

class Keepsake : public EngineTest {
protected:
    Keepsake() {
        fps = 10;
        control.aTr = a;
        control.bTr = b;
    }

    Object& star(std::string_view name, Vec3 at) {
        Object& made = place(name, at);
        made.add<ParticleSystem>();
        made.addChild("Spark").add<ParticleSystem>();
        return made;
    }

    /// Star A goes to star B and stays there for a frame.
    void touch() {
        a.setPosition(b.position());
        // The controller sees the contact only when a frame runs, so moving star A alone would
        // change nothing.
        run();
    }

    Object& a = star("Char1", {-2, 0, 120});
    Object& b = star("Char2", {0, 0, 120});
    // Declared after both stars, so they exist by the time the controller is added; the
    // constructor body then connects them.
    DragControl& control = add<DragControl>();
};

TEST_F(Keepsake, TheCompanionIsLostTwiceAndANewOneWaitsAheadEachTime) {
    run();
    EXPECT_TRUE(Global::lost1);  // above the first floor
    ASSERT_TRUE(runUntil([] { return Global::getstar2; }, 10));
    EXPECT_FALSE(Global::lost1);
    EXPECT_EQ(b.x(), a.x() + 20);
    EXPECT_NEAR(b.z(), a.z() + 50 - 0.2, 1.5);
    EXPECT_EQ(b.localScale(), Vec3(2.5, 0, 2.5));
    // The new companion appears about 50 above star A and sinks; 115 is the height of the first
    // floor.
    ASSERT_TRUE(runUntil([&] { return b.z() <= 115; }, 60));
    const float waitsAt = b.x();
    run(5);
    EXPECT_NEAR(b.z(), 115, 0.2);  // it rests on the first floor, and does not move sideways
    EXPECT_EQ(b.x(), waitsAt);
    touch();
    EXPECT_TRUE(Global::start2);
    EXPECT_FALSE(Global::getstar2);

    // High enough to lose the second companion, yet below the second floor at 340, which star A
    // must climb past before the third appears.
    a.setZ(330);
    run();
    EXPECT_TRUE(Global::lost2);
    ASSERT_TRUE(runUntil([] { return Global::getstar3; }, 10));  // once star A has climbed past the second floor
    EXPECT_GT(a.z(), 340);
    EXPECT_EQ(b.x(), a.x() + 100);
    EXPECT_EQ(b.localScale(), Vec3(1, 0, 1));
    EXPECT_EQ(b.get<ParticleSystem>().startColor, Color(255, 255, 255, 255));
    run();
    EXPECT_FALSE(Global::lost2);
    ASSERT_TRUE(runUntil([&] { return b.z() <= 340; }, 60));
    touch();
    EXPECT_TRUE(Global::start3);

    // The last one is drawn toward star A, and at the end it waits far above where star A passed 500.
    a.setX(b.x() - 3);
    const float from = b.x();
    run();
    EXPECT_LT(b.x(), from);
    a.setPosition({7, 0, 501});
    run();
    // Read after the frame, as the controller may have shifted star A from 7 in the meantime.
    const float passedAt = a.x();
    a.setPosition({-40, 0, 516});
    run();
    // The place comes from where star A crossed 500, not from where it is now: with x at -40 the
    // star would otherwise wait at about -20.
    EXPECT_EQ(b.position(), Vec3(passedAt + 20, 0, 1231.26f));
    EXPECT_EQ(b.localScale(), Vec3(1.7, 0, 1.7));
    EXPECT_EQ(b.child("Spark").get<ParticleSystem>().rate, 50);
}

TEST_F(Keepsake, OnlyTheLeftKeyActsWhenBothAreHeld) {
    // Both stars start at 120, where the companion would be lost; at 10 they are below the first
    // floor.
    a.setZ(10);
    b.setZ(10);
    hold(Key::Left);
    hold(Key::Right);
    run(2);
    EXPECT_LT(a.x(), -2);
}

TEST_F(Keepsake, AStarBSideBySideIsPushedAtTheCap) {
    a.setZ(10);
    b.setZ(10);
    run();
    Global::start2 = true;  // the gentlest push there is
    // Star B began at x = 0, so this is its speed before the push, to be subtracted from the speed
    // after it.
    const float speed = (b.x() - 0) * fps;
    a.setX(b.x());
    const float before = b.x();
    run();
    // With no distance between the stars the push is held at 10; over a frame of 0.1 s it changes
    // the speed by -1.
    EXPECT_NEAR((b.x() - before) * fps - speed, -10 * 0.1f, 1e-3);
}

TEST_F(Keepsake, ALightCountsOnceWhenStarBComesNear) {
    Object& light = place("Light", {0, 0, 130});
    addSprite(light, "Glow", "common/glow", {.width = 2});
    light.add<ParticleSystem>();
    light.add<AudioSource>();
    light.add<NewCollect>();
    run();
    const float counted = NewCollect::smalllight;
    // The count stands at 5 before any light is taken, and star B is still 10 away from this one.
    EXPECT_EQ(counted, 5);
    b.setZ(128);
    a.setZ(128);
    run();
    EXPECT_EQ(NewCollect::smalllight, 6);
    EXPECT_TRUE(light.get<ParticleSystem>().emitting);
    // Star B stays near for twenty more frames, which must not count the same light again.
    run(20);
    EXPECT_EQ(NewCollect::smalllight, 6);
    EXPECT_GT(light.z(), 130);
}

}  // namespace
}  // namespace lirrow
