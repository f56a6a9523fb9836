#include "core/save/GameData.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "programs/Program.h"

namespace lirrow {
namespace {

/// Whether the wanted milestones are among those reached, in that order.
testing::AssertionResult passed(const std::vector<std::string>& reached, const std::vector<std::string>& wanted) {
    auto next = reached.begin();
    for (const auto& milestone : wanted) {
        next = std::find(next, reached.end(), milestone);
        if (next++ == reached.end())
            return testing::AssertionFailure() << "no " << milestone << " in " << testing::PrintToString(reached);
    }
    return testing::AssertionSuccess();
}

class Journey : public Program, public testing::WithParamInterface<int> {};

TEST_P(Journey, ThePilotFliesFromTheSplashPagesThroughTheCreditsAndBackToTheTitle) {
    const Outcome outcome =
        driveCleanly(format("--pilot --players {} --data-dir . --until scene:credits --seconds 1500", GetParam()));
    EXPECT_TRUE(passed(
        outcome.names("milestones"),
        {"scene:splash", "scene:title", "scene:main", "stage:ATTEMPT", "stage:I", "stage:II", "stage:III", "stage:IV",
         "stage:V", "stage:VI", "lv6:FALL", "lv6:REVIVE", "lv6:DEATH", "stage:END", "end:LIGHTENED", "scene:credits"}));
    EXPECT_TRUE(GameData::deserialize(files::read(folder / "gameData.dat").value()).twoPlayersUnlocked);
    driveCleanly("--scene credits --until scene:title --seconds 300");
}

INSTANTIATE_TEST_SUITE_P(Players, Journey, testing::Values(1, 2), testing::PrintToStringParamName());

class ChapterStarts : public Program, public testing::WithParamInterface<const char*> {};

TEST_P(ChapterStarts, LeadToTheCredits) {
    const std::string start = GetParam();
    const Outcome outcome = driveCleanly(
        "--pilot --start " + start + (start == "Credit" ? " --seconds 30" : " --until scene:credits --seconds 1500"));
    EXPECT_LE(std::ranges::count(outcome.names("milestones"), "scene:meteor"), 1);
}

INSTANTIATE_TEST_SUITE_P(All, ChapterStarts,
                         testing::ValuesIn(std::begin(ChapterStart::startNames) + 1,
                                           std::end(ChapterStart::startNames)),
                         [](const auto& start) { return start.param; });

}  // namespace
}  // namespace lirrow
