/*
 * Plays the main scene through input and checks what surrounds the flight: the pause pages,
 * screenshots, touch overlays, key and flight hints, and the demo build. A test opens the scene
 * with a save, sends keys or taps through MenuTest, lets time run and then reads the game's own
 * objects and statics. Several tests disable CharacterManager after landing and set the stars'
 * positions by hand, so that heights and distances are exact.
 */
#include "MenuTest.h"
#include "core/audio/ListenerManager.h"
#include "core/flow/GameController.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "menus/demo/DemoEnds.h"
#include "menus/hud/ArrowHints.h"
#include "menus/hud/FlyHintManager.h"
#include "menus/hud/TouchOverlays.h"
#include "menus/pause/Photos.h"
#include "menus/pause/iOS_InGameMenu.h"

namespace lirrow {
namespace {

class InGame : public MenuTest {
protected:
    using PAGE = iOS_InGameMenu::PAGE;

    // Waits for reachGround and then one more second. A failed ASSERT leaves just this helper, so
    // the calling test still runs on.
    void land() {
        open("main");
        ASSERT_TRUE(runUntil([] { return CharacterManager::reachGround; }));
        runFor(1);
    }
    static PAGE page() { return iOS_InGameMenu::instance().currentPage; }
};

TEST_F(InGame, TheMenuIsOpenExactlyWhileTheGameIsPaused) {
    open("main");
    // Pause flag, Paused page and pause button have to change together, so one check covers the
    // three after the page has had 0.6 s to turn.
    const auto expectPaused = [&](bool paused) {
        runFor(0.6f);
        EXPECT_EQ(GameController::isPause, paused);
        EXPECT_EQ(at("PauseMenu/Pages/Paused").isActiveInScene(), paused);
        EXPECT_EQ(at("Hud/Pause").isActive(), !paused);
    };
    tapOn("Hud/Pause");
    expectPaused(true);
    tapOn("Paused/home");
    EXPECT_EQ(page(), PAGE::QUIT_CONFIRM);
    // Escape on the quit question goes straight back to the game, not one page back to the pause
    // menu.
    press(Key::Escape);
    expectPaused(false);
    press(Key::Pad12);
    expectPaused(true);
    press(Key::Pad0);
    expectPaused(false);
    // The game is running again at this point, so the menu can have been opened by nothing but the
    // pausing of the application.
    Engine::pauseApplication(true);
    expectPaused(true);
}

TEST_F(InGame, QuittingFromThePauseBringsTheTitleBackWithItsSound) {
    open("main");
    // The confirming Return is sent apart from these keys, because the paused sound has to be seen
    // before the scene changes.
    type({Key::Escape, Key::Right, Key::Right, Key::Right, Key::Return, Key::Right});
    EXPECT_TRUE(Listener::paused);
    press(Key::Return);
    ASSERT_TRUE(reaches("title", 1));
    runFor(5);
    // Listener and Time::scale are static and outlive the scene, so whatever the pause did to them
    // has to be undone by the time the title runs.
    EXPECT_FALSE(Listener::paused);
    EXPECT_EQ(Listener::volume, 1);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(InGame, TheMusicSwitchHoldsUntilItIsSwitchedBack) {
    open("main");
    for (const bool muted : {true, false}) {
        type({Key::Escape});
        tapOn("Paused/Music");
        type({Key::Escape});
        // Read after the second Escape has closed the menu: the switch has to outlast the page it
        // sits on.
        EXPECT_EQ(Listener::muted, muted);
        // The musicOn object is active while the sound is off, the opposite of what its name
        // suggests.
        EXPECT_EQ(iOS_InGameMenu::instance().musicOn->isActive(), muted);
    }
}

TEST_F(InGame, ScreenshotsAreNewFilesAndSharingAlsoCopiesTheText) {
    const files::Bytes earlier{1, 2, 3};
    const auto photo = [](const char* name) {
        return files::read(Application::settings.picturesFolder / name).value();
    };
    // Number 0001 is taken beforehand, so the two shots below have to become 0002 and 0003 and
    // leave these three bytes alone.
    ASSERT_TRUE(files::create(Application::settings.picturesFolder / "Lirrow-0001.png", earlier));
    open("main");
    CameraAppear::instance().ShowCamIcon();
    run(2);
    // While the camera icon shows, Return opens the screenshot page directly, without a stop at
    // the pause menu.
    type({Key::Return});
    ASSERT_EQ(page(), PAGE::SCREEN_SHOT);

    press(Key::Return);
    run();
    EXPECT_EQ(page(), PAGE::PAUSE_MENU);
    // Read right after the shot, while the flash is still bright. The two taps below let two
    // seconds pass, after which it has to be disabled.
    EXPECT_GT(at("PauseMenu/Flash").get<Image>().color.a, 0.4);
    EXPECT_EQ(clipboard, "");
    tapOn("Paused/camera");
    tapOn("Bar/share");

    EXPECT_EQ(clipboard, "A poetic journey of two stars. #LirrowTheGame https://example.org/lirrow");
    EXPECT_EQ(photo("Lirrow-0001.png"), earlier);
    // A PNG file starts with the byte 0x89 and then the letters PNG, so a P at index 1 tells a
    // real picture from the three bytes above.
    EXPECT_EQ(photo("Lirrow-0002.png").at(1), 'P');
    EXPECT_EQ(photo("Lirrow-0003.png").at(1), 'P');
    EXPECT_FALSE(at("PauseMenu/Flash").get<Image>().enabled());
}

TEST_F(InGame, ThePausePageSwitchesTheSchemeAndItsOverlays) {
    Application::settings.platform = Platform::Phone;
    TitleChoice::twoPlayerMode = true;
    land();
    EXPECT_EQ(findAll<iOS_FollowingButton>().size(), 4u);
    tapOn("Hud/Pause");
    EXPECT_TRUE(findAll<iOS_ControlUIParent>().empty());
    tapOn("Paused/joystick");
    EXPECT_EQ(iOS_InGameMenu::instance().hugeIMG->color.a, 0.5);
    tapOn("Paused/play");
    EXPECT_EQ(findAll<iOS_ControlUIParent>().size(), 2u);

    // With both arrows held, the first player's stick has to end at -xOffSet, so Left wins. The
    // second player's keys are untouched and that stick stays at 0.
    hold(Key::Left);
    hold(Key::Right);
    runFor(1);
    for (const iOS_JoystickUI& stick : findAll<iOS_JoystickUI>())
        EXPECT_NEAR(stick.joystickIMG->object().localPosition().x, stick.is2P ? 0 : -stick.xOffSet, 0.1);
}

TEST_F(InGame, OverlaysLeaveOnceLearnedAndHighAndComeBackAfterALongPause) {
    Application::settings.platform = Platform::Phone;
    land();
    const Ref<iOS_FollowingButton> overlay = findAny<iOS_FollowingButton>();
    CharacterManager::instance().setEnabled(false);
    CharacterManager::bTr->setZ(200);
    // One direction is not enough: the overlay goes once both have been used with the star this
    // high.
    type({Key::Left});
    EXPECT_TRUE(overlay->isShowing);
    type({Key::Right});
    EXPECT_FALSE(overlay->isShowing);

    // The limit lies at 60 s of pause. 55 has to come first, since 61 brings the overlay back and
    // would spoil the check for the shorter pause.
    for (const float pause : {55, 61}) {
        press(Key::Escape);
        runFor(pause);
        type({Key::Escape});
        EXPECT_EQ(overlay->isShowing, pause > 60);
    }

    type({Key::Left, Key::Right});
    // From this drop to 40 the overlay has to come back between 14.5 and 15.5 s later.
    CharacterManager::bTr->setZ(40);
    runFor(14.5f);
    EXPECT_FALSE(overlay->isShowing);
    runFor(1);
    EXPECT_TRUE(overlay->isShowing);
}

TEST_F(InGame, TheKeyHintLiesWhereTheStarCameDownAndAGamepadBringsItsOwn) {
    land();
    CharacterManager::instance().setEnabled(false);
    Object& star = CharacterManager::aTr;
    const Ref<KeyBoardUI> keys = findAny<KeyBoardUI>();
    Object& hint = keys->object();
    const auto alphaOf = [](const Object& hint) { return hint.child("KeyboardArrow").get<SpriteRenderer>().color.a; };

    // At height 30 the hint is invisible and keeps under the star, which fixes the place it will
    // have when the star comes down.
    star.setZ(30);
    run(2);
    EXPECT_EQ(alphaOf(hint), 0);
    EXPECT_EQ(hint.x(), star.x());
    star.setPosition({star.x() + 6, 0, 3.5});
    run();
    // The hint stays behind while the star is 6 away and 3.5 high: (1 - 0.25) * (1 - 0.2) = 0.6.
    EXPECT_NEAR(alphaOf(hint), (1 - 3.5 / 14) * (1 - 6.0 / 30), 1e-4);
    const float landedAt = hint.x();
    // 31 is past the 30 at which the distance factor reaches zero. The hint vanishes but does not
    // move, because the star is still low.
    star.setX(landedAt + 31);
    run();
    EXPECT_EQ(alphaOf(hint), 0);
    EXPECT_EQ(hint.x(), landedAt);

    InputFeed::gamepad(true);
    star.setZ(30);
    run(2);
    EXPECT_FALSE(hint.isActive());
    star.setZ(0);
    // Height and distance no longer dim the hint here, so 0.5 after half a second measures the
    // fade-in alone, about one second for the whole of it.
    runFor(0.5f);
    EXPECT_NEAR(alphaOf(findAny<PS4UI>()->object()), 0.5, 0.02);
}

TEST_F(InGame, TheSecondPlayersHintRestsWhileBothWaysAreFreshInMind) {
    TitleChoice::twoPlayerMode = true;
    land();
    CharacterManager::instance().setEnabled(false);
    CharacterManager::bTr->setZ(0);
    const auto alpha = [] { return at("SecondPlayer/KeyboardArrow").get<SpriteRenderer>().color.a; };
    type({Key::A});
    runFor(3);
    EXPECT_GT(alpha(), 0.95);

    type({Key::D});
    runFor(8);
    EXPECT_LT(alpha(), 0.05);
    // A later use keeps that side in mind for longer: now the right is the first to be forgotten.
    type({Key::A});
    // D is now about 19.2 s old (0.6 + 8 + 0.6 + 10) and the hint still rests. Three seconds
    // later, at 22.2 s, it is back, although A is just 13.6 s old.
    runFor(10);
    EXPECT_LT(alpha(), 0.05);
    runFor(3);
    EXPECT_GT(alpha(), 0.9);
}

TEST_F(InGame, TheFlyHintComesToAPlayerWhoStaysLowInChapterOne) {
    land();
    const Ref<FlyHintManager> hint = findAny<FlyHintManager>();
    CharacterManager::instance().setEnabled(false);
    CharacterManager::gameStage = CharacterManager::STAGE::I;
    // A tap after 28 s in the stage must still do nothing, while the same tap after 31 s brings up
    // the text.
    runFor(28);
    tapOn("FlyHint/Icon");
    EXPECT_EQ(hint->myState, FlyHintManager::STATE::NONE);
    runFor(2);
    tapOn("FlyHint/Icon");
    EXPECT_GT(hint->TextIMG->alpha, 0.15);

    CharacterManager::gameStage = CharacterManager::STAGE::II;
    runFor(5.1f);
    // The Ref turns false once its object is gone, so this checks that the hint was removed and
    // not merely hidden.
    EXPECT_FALSE(hint);
}

class DemoBuild : public InGame {
protected:
    // Set in the constructor, so that it holds before the test body opens a scene.
    DemoBuild() { Demo::isDemoBuild = true; }
};

TEST_F(DemoBuild, AKeyTakesOverAndIdlenessLeadsBackIntoTheAttractMode) {
    land();
    const Ref<DemoEnds> first = findAny<DemoEnds>();
    EXPECT_TRUE(Demo::AIDemoing);
    press(Key::Right);
    runFor(1.1f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Demo::AIDemoing);

    // The key was 1.1 s ago, so the splash pages have to come between about 100 and 102 s after
    // the last input.
    EXPECT_FALSE(reaches("splash", 99));
    ASSERT_TRUE(reaches("splash", 2));
    EXPECT_TRUE(Demo::AIDemoing);
    ASSERT_TRUE(reaches("title", 10));
    EXPECT_FALSE(reaches("main", 30));  // the title waits for a player to start

    open("main");
    EXPECT_TRUE(Demo::AIDemoing);
    EXPECT_TRUE(runUntil([] { return CharacterManager::gameStage == CharacterManager::STAGE::I; }, 90));
}

TEST_F(DemoBuild, EndsAtChapterThreeWithThreeCaptions) {
    Demo::AIDemoing = false;
    open("main");
    CharacterManager::gameStage = CharacterManager::STAGE::III;
    // The captions are read 12.5, 18 and 23.5 s after the stage was set, and the title has to
    // follow between 31.3 and 32.1 s.
    runFor(7);
    for (const char* caption : {"DEMO ENDS HERE", "THANK YOU FOR PLAYING LIRROW", "HTTPS://EXAMPLE.ORG/LIRROW"}) {
        runFor(5.5f);
        EXPECT_EQ(findAny<DemoEnds>()->caption(), caption);
    }
    EXPECT_FALSE(reaches("title", 7.8f));
    EXPECT_TRUE(reaches("title", 0.8f));
}

}  // namespace
}  // namespace lirrow
