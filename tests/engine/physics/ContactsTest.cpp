/*
 * Moves a ball against a rock and checks which contact callbacks reach the two objects. Each has a
 * Sensor that writes its callbacks into a string, so their order and number can be compared at
 * once. The ball looks for layer 0, and the tests vary the rock's shape, layer and solidity.
 */
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace lirrow {
namespace {

struct Sensor : Behaviour {
    std::string felt;

    void onTriggerEnter(Object& other) override { felt += "enter:" + other.name() + " "; }
    void onTriggerStay(Object&) override { felt += "stay "; }
    void onTriggerExit(Object&) override { felt += "exit "; }
    void onCollision(Object&) override { felt += "collision "; }
};

/// Pushes its body all the time.
struct Pusher : Behaviour {
    Vec3 force;

    void onFixedStep() override { object().get<RigidBody>().addForce(force); }
};

class Contact : public EngineTest {
protected:
    Contact() {
        // At 50 frames a second each frame brings one fixed step, so the callbacks can be counted
        // per run().
        fps = 50;
        ballShape.looksFor = layerBit(0);
    }

    Object& ball = place("Ball");
    SphereCollider& ballShape = ball.add<SphereCollider>(1.f);
    Sensor& ballSensor = ball.add<Sensor>();
    Object& rock = place("Rock");
    Sensor& rockSensor = rock.add<Sensor>();
};

TEST_F(Contact, EnterStayAndExitGoToBoth) {
    // Now both look for each other, and the pair must still be reported only once to each side.
    rock.add<SphereCollider>(1.f).looksFor = allLayers;
    run(2);
    // Two radii of 1 touch up to a distance of 2, so 2.1 parts them.
    ball.setX(2.1f);
    run(2);
    EXPECT_EQ(ballSensor.felt, "enter:Rock stay stay exit ");
    EXPECT_EQ(rockSensor.felt, "enter:Ball stay stay exit ");
}

TEST_F(Contact, BoxesAreScaledTurnedAndDeep) {
    // After the turn the long side lies on z: the box reaches 10 there and 1 on x and y. The ball
    // adds its radius of 1, so 10.9 touches and 11.1 does not.
    rock.setLocalScale({20, 2, 2}).setEuler({0, 90, 0}).add<BoxCollider>();
    // The last two places test the corner at (1, 10). At (1.6, 10.6) the ball is 0.85 away and
    // touches; at (1.8, 10.8) it is 1.13 away, though a box merely widened by the radius would
    // still count it.
    const std::pair<Vec3, bool> places[] = {{{0, 0, 10.9}, true}, {{0, 0, 11.1}, false},  {{5, 0, 0}, false},
                                            {{0, 2.1, 0}, false}, {{1.6, 0, 10.6}, true}, {{1.8, 0, 10.8}, false}};
    for (const auto& [at, touches] : places) {
        ball.setPosition(at);
        rockSensor.felt.clear();
        run();
        // Leaving adds "exit ", so the text ends with "stay " only while the two touch.
        EXPECT_EQ(rockSensor.felt.ends_with("stay "), touches) << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST_F(Contact, OnlyOnALayerThatIsLookedFor) {
    rock.add<SphereCollider>();
    rock.layer = 3;
    run(2);
    EXPECT_EQ(rockSensor.felt, "");
}

TEST_F(Contact, APushedBodyCollidesOnce) {
    ballShape.solid = rock.setPosition({0, 0, 3}).add<SphereCollider>().solid = true;
    ball.add<RigidBody>();
    ball.add<Pusher>().force = {0, 0, 5};
    runFor(1);
    // A force of 5 adds 0.1 to the speed in each step of 0.02 seconds: 0.002 * (1 + 2 + ... + 50)
    // = 2.55. The contact is reported but does not hold the ball back.
    EXPECT_NEAR(ball.z(), 2.55f, 1e-3);
    // The two stay in touch over many steps, yet the collision is told only when it begins.
    EXPECT_EQ(rockSensor.felt, "collision ");
}

}  // namespace
}  // namespace lirrow
