/*
 * Tests the credits from three sides: the pages they show, the skip button, and the ways in from
 * the ending. The fixtures load or add a scene, let time run and then compare Scenes::current()
 * with the expected level. CreditPageManager::showThank is static and carries the choice of first
 * page from one scene to the next, so tests set it before loading the credits or clicking.
 */
#include "chapters/late/credits/CreditPages.h"
#include "chapters/late/credits/CreditWays.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "scenes/ending/Ending.h"
#include "scenes/menus/MenuScenes.h"
#include "support/PairTest.h"

namespace lirrow {
namespace {

class Credits : public EngineTest {
protected:
    /// The names of the pages that show, in order, until the scene is left.
    std::vector<std::string> watch() {
        std::vector<std::string> shown;
        EXPECT_TRUE(runUntil(
            [&] {
                const auto manager = findAny<CreditPageManager>();
                const auto pages = findAll<CreditPage>();
                // The size of `shown` doubles as the index of the next page expected, so a page is
                // recorded once, when it is fully opaque and the manager has reached it.
                if (manager && manager->page == std::ssize(shown) && shown.size() < pages.size() &&
                    pages[shown.size()]->alphaMod == 1) {
                    shown.push_back(pages[shown.size()]->object().name());
                }
                return Scenes::current() != LevelIndex::CREDITS;
            },
            120));
        return shown;
    }
};

TEST_F(Credits, ThankOnlyWhoPlayedAndEndOnTheTitle) {
    for (const bool hasPlayed : {true, false}) {
        CreditPageManager::showThank = hasPlayed;
        load("credits");
        const auto pages = watch();
        // On an empty list at() throws, so back() below is not reached.
        EXPECT_EQ(pages.at(0), hasPlayed ? "Thanks" : "Title");
        EXPECT_EQ(pages.back(), "Farewell");
        EXPECT_EQ(Scenes::current(), LevelIndex::TITLE_SCREEN);
    }
    // One entry for each pass of the loop.
    EXPECT_EQ(logged("Credit Finished"), 2);
}

TEST_F(Credits, AreSkippedOnlyByASecondPressSoonAfterTheFirst) {
    load("credits");
    run();
    const Vec2 sign = findAny<SkipButton>()->myButton->screenPosition();
    // The wait of 3.2 s lets the first press lapse, so the next tap counts as a first press again
    // and not as a confirmation.
    for (int lateTap = 0; lateTap < 2; ++lateTap) {
        tap(sign);
        runFor(3.2f);
    }
    EXPECT_EQ(Scenes::current(), LevelIndex::CREDITS);

    tap(sign);
    tap(sign);
    runFor(2.2f);
    EXPECT_EQ(Scenes::current(), LevelIndex::TITLE_SCREEN);
}

// When both flags are set, the title wins.
struct Skip {
    const char* name;
    bool toTitle, toCredits;
    int target;
};

class SkipTargets : public EngineTest, public testing::WithParamInterface<Skip> {};

TEST_P(SkipTargets, LeadWhereTheirFlagsSay) {
    const Skip& skip = GetParam();
    addSaveData(root());
    SkipButton& button = ending::addSkipButton(root());
    button.toTitle = skip.toTitle;
    button.toCredits = skip.toCredits;
    button.creditShowThank = true;
    // Starts as false, so that a true after the click can come only from creditShowThank, which is
    // passed on when the credits are the target.
    CreditPageManager::showThank = false;
    run();
    button.Click();
    EXPECT_EQ(CreditPageManager::showThank, skip.target == LevelIndex::CREDITS);
    // The scene must change between 1.9 and 2.2 s after the click.
    runFor(1.9f);
    EXPECT_NE(Scenes::current(), skip.target);
    EXPECT_TRUE(runUntil([&] { return Scenes::current() == skip.target; }, 0.3f));
}

constexpr Skip skips[] = {
    {"BothGoToTheTitle", true, true, LevelIndex::TITLE_SCREEN},
    {"CreditsOnlyGoesToTheCredits", false, true, LevelIndex::CREDITS},
    {"NeitherGoesToTheGame", false, false, LevelIndex::MAIN_GAME},
};
// Test names must be unique and made of letters and digits, which holds for the names in the
// table.
INSTANTIATE_TEST_SUITE_P(, SkipTargets, testing::ValuesIn(skips), [](const auto& info) { return info.param.name; });

using CreditWays = PairTest;

TEST_F(CreditWays, TheEndingsButtonShowsAfterTheZoomExceptInAPause) {
    Scenes::add(LevelIndex::ENDING);
    run(2);
    const Ref<Object> button = findAny<EndToCredits>()->buttonGO;
    EXPECT_FALSE(button->isActive());
    // Stands in for a finished zoom without playing it.
    CharacterManager::endZoomProcessRatio = 1;
    run();
    EXPECT_TRUE(button->isActive());
    press(Key::Escape);
    EXPECT_FALSE(button->isActive());
    press(Key::Escape);
    runFor(2);

    press(Key::Return);
    EXPECT_TRUE(runUntil([] { return Scenes::current() == LevelIndex::CREDITS; }, 1));
    EXPECT_TRUE(CreditPageManager::showThank);
}

TEST_F(CreditWays, AFinishingLineCountsOnThoughStarBFallsBack) {
    add<EndGame>({0, 0, 100}).bTr = starB;
    // Star B starts 1 past the line at 100 and is then put back to 0. The change still comes
    // between 9.8 and 10.1 s.
    startAt(STAGE::I, {0, 0, 101});
    run();
    startAt(STAGE::I, {});
    runFor(9.8f);
    EXPECT_TRUE(findAny<EndGame>());
    runFor(0.3f);
    EXPECT_EQ(Scenes::current(), LevelIndex::SPLASH_SCREEN);
}

}  // namespace
}  // namespace lirrow
