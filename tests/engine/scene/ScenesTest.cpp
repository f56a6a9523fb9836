/*
 * Checks when scene loads take effect, which objects they remove, and how they can be awaited,
 * held back or dropped. Two tiny scenes, each with one named object, are defined anew for each
 * test, so looking up that name tells whether a scene is there.
 */
#include "support/EngineTest.h"

namespace lirrow {
namespace {

struct Streamer : Behaviour {
    bool sawIt = false;

    Routine stream(int scene) {
        co_await Scenes::releaseUnusedAssets();
        co_await Scenes::addAsync(scene);
        // Looked up as soon as the wait ends, to prove that the scene's objects exist by the time
        // the routine resumes.
        sawIt = static_cast<bool>(findObject("Hill"));
    }
};

class SceneLoads : public EngineTest {
protected:
    const int lake = Scenes::define("a lake", [](Object& root) { root.addChild("Lake"); });
    const int hill = Scenes::define("a hill", [](Object& root) { root.addChild("Hill"); });
};

TEST_F(SceneLoads, InPlaceDestroyAllButSurvivors) {
    const Ref<Object> old = place("Old"), survivor = place("Survivor");
    survivor->surviveSceneLoads();
    Scenes::load(hill);
    // Both loads are asked for before a frame has passed. Nothing is destroyed until the frame
    // runs, and then the later request wins.
    Scenes::load(lake);
    EXPECT_TRUE(old);
    run();
    EXPECT_FALSE(old || findObject("Hill"));
    EXPECT_TRUE(survivor && findObject("Lake"));
    EXPECT_EQ(Scenes::current(), lake);
}

TEST_F(SceneLoads, BesideAnotherCanBeAwaitedAndUnloaded) {
    auto& streamer = add<Streamer>();
    streamer.start(streamer.stream(hill));
    run(2);
    EXPECT_TRUE(Scenes::isLoadedOrLoading(hill));
    EXPECT_FALSE(Scenes::isLoaded(hill));
    run(2);
    EXPECT_TRUE(streamer.sawIt);

    // Placed while the hill is loaded, but it does not belong to that scene, so unloading the hill
    // must leave it alone.
    const Ref<Object> newcomer = place("Newcomer");
    Scenes::unload(hill);
    run();
    EXPECT_FALSE(findObject("Hill"));
    EXPECT_TRUE(newcomer);
}

TEST_F(SceneLoads, HeldBackWaitToBeReleased) {
    SceneLoad load = Scenes::loadAsync(lake, /*heldBack=*/true);
    run(10);
    EXPECT_NE(Scenes::current(), lake);
    load.release();
    run();
    EXPECT_EQ(Scenes::current(), lake);
}

TEST_F(SceneLoads, OfASceneThatIsLeftAreDropped) {
    Scenes::load(lake);
    // The hill is added to a scene that the pending load is about to replace, so its load is
    // dropped with that scene.
    Scenes::addAsync(hill);
    run(3);
    EXPECT_FALSE(Scenes::isLoadedOrLoading(hill));
}

}  // namespace
}  // namespace lirrow
