/*
 * Drives the other title screens and the scenes named earlier-hud and earlier-exits. The tests
 * open a scene by name, work its controls by key, touch or direct change, and check which scene
 * follows, how soon, and which choices ended up in the statics that the main scene is started
 * with.
 */
#include "MenuTest.h"
#include "core/Utility.h"
#include "core/flow/GameController.h"

namespace lirrow {
namespace {

using OtherFronts = MenuTest;

TEST_F(OtherFronts, EachTitleLeadsOnInItsOwnTime) {
    struct Way {
        const char* from;
        std::vector<Key> keys;
        float seconds;
        const char* to;
    };
    // The seconds count from the end of the typing, and the scene has to change within the last of
    // them: second-title sums to 24, so not by 23 but by 24.
    const Way ways[] = {
        {"Start", {Key::Space}, 2, "title"},
        {"second-title", {Key::Space}, 8 + 10 + 6, "earlier-hud"},
        {"third-title", {Key::Return}, 8 + 5 + 10 + 2, "earlier-exits"},
        {"one-tap-title", {Key::Return, Key::Return, Key::Return}, 25 + 5 + 2, "main"},
    };
    for (const Way& way : ways) {
        open(way.from);
        type(way.keys);
        EXPECT_FALSE(reaches(way.to, way.seconds - 1)) << way.from;
        EXPECT_TRUE(reaches(way.to, 1)) << way.from;
    }
}

TEST_F(OtherFronts, TheShowFloorIgnoresAKeyThatWasHeldBefore) {
    // The key goes down before the scene exists, so the scene sees it held but not newly pressed.
    hold(Key::Space);
    open("Start");
    EXPECT_FALSE(reaches("title", 5));
}

TEST_F(OtherFronts, TheKeyboardMenuWrapsAndTakesOneChoice) {
    open("keyboard-title");
    // Up wraps from the first entry to the last and Down wraps back. The next Down and Space
    // choose two players, after which Down and Return must change nothing.
    type({Key::Up, Key::Down, Key::Down, Key::Space, Key::Down, Key::Return});
    EXPECT_FALSE(Application::isQuitting());
    ASSERT_TRUE(reaches("main", 33));
    EXPECT_TRUE(TitleChoice::twoPlayerMode);
}

TEST_F(OtherFronts, TheFirstToggleDecidesTheScheme) {
    open("canvas-title");
    tapOn("joystick");
    tapOn("split");
    EXPECT_TRUE(TitleChoice::gameStarted);
    EXPECT_EQ(CharacterManager::iOSControlScheme, Scheme::JOYSTICK);
}

TEST_F(OtherFronts, TheListsAreReadOnLeaving) {
    open("drop-down-title");
    // The values are set without any input, so the lists have to be read when Start is tapped.
    at("Column/Players").get<DropDown>().value = 1;
    at("Column/ControlScheme").get<DropDown>().value = 2;
    at("Column/Level").get<DropDown>().value = 4;
    tapOn("StartHolder/Start");
    ASSERT_TRUE(reaches("main", 1.2f));
    EXPECT_TRUE(TitleChoice::twoPlayerMode);
    EXPECT_EQ(CharacterManager::iOSControlScheme, Scheme::HORIZONTAL_SPLIT);
    EXPECT_EQ(ChapterStart::_TestLevel, Level::SNOW_NORESCUE);
}

TEST_F(OtherFronts, AScreenButtonAnswersOnlyTheFirstFinger) {
    const Vec2 pauseButton{1040, 660};
    open("earlier-hud");
    // Finger 5 rests away from the button, which makes the tap a second finger until the lift.
    InputFeed::touch(5, {640, 100});
    run();
    tap(pauseButton);
    EXPECT_FALSE(GameController::isPause);

    InputFeed::lift(5);
    run(2);
    tap(pauseButton);
    EXPECT_TRUE(GameController::isPause);
    press(Key::Return);
    EXPECT_FALSE(GameController::isPause);
}

TEST_F(OtherFronts, TheEarlierExitsRestartOrLeave) {
    open("earlier-exits");
    const Ref<Object> first = Utility::GetATr();
    // The boundary is put onto the star. The old star's Ref turning false shows that the scene was
    // restarted.
    at("Boundary").setPosition(first->position());
    run(5);
    EXPECT_FALSE(first);

    at("Exit").setZ(-100);
    EXPECT_FALSE(reaches("splash", 5.9f));
    EXPECT_TRUE(reaches("splash", 0.2f));

    // The same exit leads elsewhere from here, and at once instead of after about 6 s.
    open("earlier-hud");
    at("Exit").setZ(-100);
    EXPECT_TRUE(reaches("Start", 0.1f));
}

}  // namespace
}  // namespace lirrow
