/*
 * Works the title scene by swipe, tap, key, gamepad and mouse, from the splash pages to the start
 * of the main scene. The tests write a save that decides what is unlocked, walk the pages, and
 * read iOSMenuManager for the current page and the statics of TitleChoice, ChapterStart and
 * CharacterManager for the choices handed on. Starting or confirming something often takes two
 * taps on the same control, which is why tapOn is so often given a 2.
 */
#include "MenuTest.h"
#include "menus/title/MenuAudioManager.h"
#include "menus/title/OneTapButtons.h"
#include "menus/title/TitleScreenManager.h"
#include "menus/title/iOSMenuManager.h"

namespace lirrow {
namespace {

using PAGE = iOSMenuManager::PAGE;

class Title : public MenuTest {
protected:
    // One player has come as far as QUIET_SNOW but two players just to III, so a test can tell
    // which mode's progress is being used. The opening may be skipped and the unlock hint is
    // already spent.
    static constexpr GameData veteran{.beginningSceneSkippable = true,
                                      .twoplayersUnlockHintShownDone = true,
                                      .twoPlayersUnlocked = true,
                                      .singlePlayerLevelUnlocked = Level::QUIET_SNOW,
                                      .twoPlayersLevelUnlocked = Level::III};

    static PAGE page() { return iOSMenuManager::instance().currentPage; }

    /// Through these distances from where the finger lands, in pixels, at so many a frame.
    void swipe(const std::vector<float>& stops, float pace = 5) {
        const Vec3 start{640, 690, 0};
        Vec3 finger = start;
        const auto touch = [&] {
            InputFeed::touch(0, {finger.x, finger.y});
            run();
        };
        touch();
        // Stops are measured from the landing point, not from one another: {-400, -240} goes to x
        // = 240 and then back to x = 400, where the finger lifts.
        for (const float stop : stops) {
            // The loop ends on exact equality, which works because moveToward lands on the goal
            // instead of overshooting. At a pace of 5, a stop at -50 takes ten frames.
            for (const Vec3 goal = start + xAxis * stop; finger != goal; touch())
                finger = moveToward(finger, goal, pace);
        }
        InputFeed::lift(0);
        runFor(1.5f);
    }
};

// Two pages, each 2/3 s in, 1/3 s full and 2/3 s out: the title comes at about 3.3 s.
TEST_F(Title, TheSplashPagesLeadHereSoonerWithAKey) {
    load("splash");
    EXPECT_FALSE(reaches("title", 3.2f));
    EXPECT_TRUE(reaches("title", 0.5f));

    load("splash");
    runFor(0.3f);
    // A key cuts a page short: 0.3 + 2 * 0.6 + 0.2 puts the title at 1.7 s at the latest.
    type({Key::Space, Key::Space});
    EXPECT_TRUE(reaches("title", 0.2f));
}

TEST_F(Title, ASwipeTurnsThePagePastHalfWayOrByAFlick) {
    open("title");
    // The rows run in order, each from the page the one before ended on. The flick covers 20
    // pixels, well under half, so its pace of 10 a frame has to turn the page. In the row after it
    // the finger lifts still left of its start, yet the page before the cover comes: the way back
    // counts from where the pages had stopped.
    const std::tuple<const char*, std::vector<float>, float, PAGE> swipes[] = {
        {"exactly half", {-50}, 5, PAGE::COVER},
        {"over half", {-55}, 5, PAGE::PLAYERS},
        {"a flick", {20}, 10, PAGE::COVER},
        {"far left, and a little back", {-400, -240}, 5, PAGE::BACK},
        {"before the first page", {200}, 20, PAGE::BACK},
        {"on", {-200}, 20, PAGE::COVER},
        {"on", {-200}, 20, PAGE::PLAYERS},
        {"on", {-200}, 20, PAGE::START_OR_SELECT},
        {"no chapter is unlocked", {-200}, 20, PAGE::START_OR_SELECT},
    };
    for (const auto& [what, stops, pace, expected] : swipes) {
        swipe(stops, pace);
        EXPECT_EQ(page(), expected) << what;
        EXPECT_NEAR(iOSMenuManager::instance().blend(), iOSMenuManager::blendOf(expected), 0.01) << what;
    }
    EXPECT_FALSE(at("StartOrSelect/Chapters").get<Button>().takesInput());
}

TEST_F(Title, ANewGameTakesTwoTapsAndPlaysTheOpeningEvenAfterAVisitToTheChapters) {
    // A chapter left over from before, which a new game has to clear to NONE.
    ChapterStart::_TestLevel = Level::VI;
    open("title", {.singlePlayerLevelUnlocked = Level::III});
    // The first tap on NewGame asks for a second. The visit to the chapters takes that back, so
    // the NewGame at the end of this list counts as a first tap again.
    for (const auto* control :
         {"Begin", "OnePlayer", "NewGame", "StartOrSelect/Chapters", "Beginning/Previous", "NewGame"})
        tapOn(control);
    EXPECT_FALSE(iOSMenuManager::instance().gameStarted);

    tapOn("NewGame");
    EXPECT_TRUE(TitleChoice::gameStarted);
    // This save lacks beginningSceneSkippable, so no skip is offered.
    EXPECT_FALSE(TitleScreenManager::instance().skipGO->isActive());
    const MenuAudioManager& sounds = MenuAudioManager::instance();
    runFor(6);
    EXPECT_FALSE(sounds.ObjMenuPad3->isPlaying());
    EXPECT_EQ(sounds.ObjMenuPad1->volume(), 1);
    // The opening runs its full length: 1 + 6 + 24.5 = 31.5 s after the tap the main scene must
    // not be there yet, and a second later it must.
    ASSERT_FALSE(reaches("main", 24.5f));
    EXPECT_FALSE(sounds.ObjMenuPad1->isPlaying());
    EXPECT_NEAR(sounds.ObjMenuSpin->volume(), 0.5, 0.01);
    EXPECT_TRUE(reaches("main", 1));
    EXPECT_EQ(ChapterStart::_TestLevel, Level::NONE);
}

TEST_F(Title, AnOpeningSeenBeforeCanBeSkipped) {
    open("title", veteran);
    for (const auto* control : {"Begin", "OnePlayer"}) tapOn(control);
    tapOn("NewGame", 2);
    ASSERT_TRUE(TitleChoice::gameStarted);
    runFor(3);
    tapOn("Skip");
    // With the second inside tapOn, main comes within 2.5 s of the skip, where the full opening
    // takes about 32 s.
    EXPECT_TRUE(reaches("main", 1.5f));
    EXPECT_EQ(ChapterStart::_TestLevel, Level::NONE);
}

TEST_F(Title, AGamepadAloneStartsTwoPlayersAndSkipsTheOpening) {
    open("title", veteran);
    // Begin, a step right to two players and their choice, then NewGame twice. Two players are
    // sent on to the control page before anything starts.
    type({Key::Pad0, Key::PadRight, Key::Pad0, Key::Pad0, Key::Pad0});
    ASSERT_EQ(page(), PAGE::CONTROL_MODE);
    type({Key::PadRight, Key::PadRight, Key::Pad0, Key::Pad0});
    EXPECT_FALSE(reaches("main", 5));

    // The opening is playing by now, so this same button skips it.
    press(Key::Pad0);
    EXPECT_TRUE(reaches("main", 2.2f));
    EXPECT_TRUE(TitleChoice::twoPlayerMode);
    EXPECT_EQ(CharacterManager::iOSControlScheme, Scheme::JOYSTICK);
}

TEST_F(Title, KeysAloneReachAndLeaveEveryPage) {
    open("title", veteran);
    // Return follows the moves of every row, so an empty list means that the control wanted is
    // already selected. The rows form one walk and cannot be reordered.
    const std::pair<std::vector<Key>, PAGE> way[] = {
        {{Key::Left}, PAGE::BACK},
        {{Key::Down, Key::Down}, PAGE::COVER},
        {{}, PAGE::PLAYERS},
        {{}, PAGE::START_OR_SELECT},
        {{Key::Right}, PAGE::LEVEL_SELECT_BEGINNING},
        {{Key::Right, Key::Right, Key::Right}, PAGE::LEVEL_SELECT_END},
        {{Key::Left}, PAGE::LEVEL_SELECT_BEGINNING},
        {{Key::Down}, PAGE::START_OR_SELECT},
        {{Key::Left}, PAGE::PLAYERS},
        {{Key::Down}, PAGE::COVER},
    };
    for (const auto& [moves, expected] : way) {
        type(moves);
        type({Key::Return});
        ASSERT_EQ(page(), expected);
    }
}

TEST_F(Title, OnlyChaptersThatTheModeHasReachedCanBeStarted) {
    open("title", veteran);
    for (const auto* control : {"Begin", "TwoPlayers", "StartOrSelect/Chapters"}) tapOn(control);
    // ChapterII stands for Level::III, as the end of this test shows, so ChapterIII lies beyond
    // what two players have reached and two taps on it do nothing.
    tapOn("ChapterIII", 2);
    // Taps that change from chapter to chapter just move the choice; starting needs the same one
    // twice running.
    for (const auto* control : {"ChapterII", "ChapterI", "ChapterII"}) tapOn(control);
    EXPECT_EQ(page(), PAGE::LEVEL_SELECT_BEGINNING);

    tapOn("ChapterII");
    // The tap before this completed the pair and opened the control page, so the swipe leads back
    // to the chapters. ChapterII is still chosen there, and one more tap is enough.
    swipe({200});
    EXPECT_EQ(page(), PAGE::LEVEL_SELECT_BEGINNING);
    tapOn("ChapterII");
    tapOn("ControlMode/strips", 2);
    EXPECT_TRUE(reaches("main", 1.2f));
    EXPECT_EQ(ChapterStart::_TestLevel, Level::III);
    EXPECT_EQ(CharacterManager::iOSControlScheme, Scheme::VERTICAL_SPLIT);
}

TEST_F(Title, ContinueResumesTheChapterAndTheModeFromTheFile) {
    TitleChoice::twoPlayerMode = true;
    ChapterStart::_TestLevel = Level::III;
    open("main");
    load("transition");

    // All that a restart of the program forgets
    SaveAndLoad::instance().object().destroyNow();
    ChapterStart::_TestLevel = Level::NONE;
    // Not open(), which would replace the file that the main scene has just left behind.
    load("title");
    runFor(1);

    tapOn("Continue", 2);
    ASSERT_EQ(page(), PAGE::CONTROL_MODE);
    swipe({200});
    ASSERT_EQ(page(), PAGE::COVER);
    tapOn("Continue", 2);
    tapOn("ControlMode/split", 2);
    // Continuing does not set gameStarted as a new game does, and main follows without the
    // opening.
    EXPECT_FALSE(TitleChoice::gameStarted);
    EXPECT_TRUE(reaches("main", 1.2f));
    EXPECT_EQ(ChapterStart::_TestLevel, Level::III);
    EXPECT_TRUE(TitleChoice::twoPlayerMode);
}

TEST_F(Title, TheLockedButtonRefusesUntilItIsTappedOftenOnOneVisit) {
    constexpr int taps = iOSTwoPlayersButton::tapsToUnlock;
    open("title");
    tapOn("Begin");
    tapOn("TwoPlayers", taps - 1);
    EXPECT_EQ(page(), PAGE::PLAYERS);
    EXPECT_TRUE(MenuAudioManager::instance().ObjMenuError->isPlaying());
    EXPECT_GT(at("TwoPlayers").get<iOSTwoPlayersButton>().hintIMG->alpha, 0.9);

    // Leaving the page resets the count. The next taps - 1 bring the total past the limit, but not
    // within one visit, so the button stays locked.
    tapOn("Players/Previous");
    tapOn("Begin");
    tapOn("TwoPlayers", taps - 1);
    EXPECT_FALSE(SaveAndLoad::record().twoPlayersUnlocked);
    // The first of these taps completes the count and unlocks, the second chooses two players.
    tapOn("TwoPlayers", 2);
    EXPECT_EQ(page(), PAGE::START_OR_SELECT);
    EXPECT_TRUE(TitleChoice::twoPlayerMode);
    EXPECT_EQ(SaveAndLoad::record().levelUnlocked(), Level::VI);
}

TEST_F(Title, TheUnlockHintPreselectsTwoPlayersAndShowsOnce) {
    open("title", {.twoPlayersUnlocked = true});
    tapOn("UnlockHint");
    EXPECT_EQ(page(), PAGE::PLAYERS);
    EXPECT_TRUE(TitleChoice::twoPlayerMode);
    EXPECT_TRUE(onDisk().twoplayersUnlockHintShownDone);

    tapOn("Players/Previous");
    // The hint is spent, so this tap must leave the cover where it is.
    tapOn("UnlockHint");
    EXPECT_EQ(page(), PAGE::COVER);
}

TEST_F(Title, TheMouseChangesTheLanguageAndOpensTheWebsite) {
    open("title");
    for (const auto* control : {"ToBack", "Web", "CN-Button", "ToCover"}) {
        // The pointer has to lie over the control before the button goes down, since the press
        // carries no position of its own.
        InputFeed::mouse(at(control).get<Control>().screenPosition());
        type({Key::Mouse0});
        runFor(1);
    }
    EXPECT_EQ(openedUrl, "https://example.org/lirrow");
    EXPECT_EQ(onDisk().language, LANGUAGE::CN);
    EXPECT_EQ(page(), PAGE::COVER);
    EXPECT_TRUE(at("Begin/Words/CN").isActive());
}

}  // namespace
}  // namespace lirrow
