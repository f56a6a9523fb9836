/*
 * Lets the driver's pilot fly whole journeys in a separate process and checks the milestones it
 * reports. The runs of one test share a scratch folder through --data-dir, so a save written by
 * one run is what the next continues from. The journeys are flown with one and with two players,
 * and the chapter starts one by one.
 */
#include "core/save/GameData.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "programs/Program.h"

namespace lirrow {
namespace {

/// Whether the wanted milestones are among those reached, in that order.
testing::AssertionResult passed(const std::vector<std::string>& reached, const std::vector<std::string>& wanted) {
    // The search goes on from behind the last match, so gaps are allowed but not a wrong order: V
    // and VI are found in V, scene:snow, VI, but not in VI, V. A milestone wanted twice has to be
    // reached twice.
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
    // Reaching the credits is what has to unlock two players, and it has to be in the file by the
    // time the run ends.
    EXPECT_TRUE(GameData::deserialize(files::read(folder / "gameData.dat").value()).twoPlayersUnlocked);
    driveCleanly("--scene credits --until scene:title --seconds 300");
}

TEST_P(Journey, ContinuingResumesTheSnowBeforeAndAfterTheBlizzard) {
    // Two taps on one spot, 1.5 s apart, because Continue wants a second tap to confirm.
    write("continue.txt", "4 touch 0 718 192\n4.1 lift 0\n5.5 touch 0 718 192\n5.6 lift 0\n");  // on the cover
    const std::string mode = format("--players {} --data-dir . --pilot ", GetParam());
    const auto resume = [&] {
        return driveCleanly(mode + "--scene title --input continue.txt --until stage:VI --seconds 720");
    };

    // This run is there for the save it leaves; resume() then starts at the title and has to find
    // its way back from the file.
    driveCleanly(mode + "--start V --seconds 30");
    Outcome outcome = resume();
    EXPECT_NE(outcome.log.find("Test Level =SNOW_NORESCUE"), std::string::npos);
    EXPECT_TRUE(passed(outcome.names("milestones"), {"stage:V", "scene:snow", "snow:CALM", "stage:VI"}));

    driveCleanly(mode + "--start LAST_CIRCLE --seconds 30");
    outcome = resume();
    EXPECT_NE(outcome.log.find("Test Level =QUIET_SNOW"), std::string::npos);
    EXPECT_TRUE(passed(outcome.names("milestones"), {"snow:CALM", "scene:snow", "stage:VI"}));
    EXPECT_EQ(std::ranges::count(outcome.names("milestones"), "snow:BLIZZARD"), 0) << "the snow scene keeps it calm";
}

INSTANTIATE_TEST_SUITE_P(Players, Journey, testing::Values(1, 2), testing::PrintToStringParamName());

class ChapterStarts : public Program, public testing::WithParamInterface<const char*> {};

TEST_P(ChapterStarts, LeadToTheCredits) {
    const std::string start = GetParam();
    // Credit gets a plain 30 s run, while the other starts have to arrive at the credits within
    // 1500 s.
    const Outcome outcome = driveCleanly(
        "--pilot --start " + start + (start == "Credit" ? " --seconds 30" : " --until scene:credits --seconds 1500"));
    EXPECT_LE(std::ranges::count(outcome.names("milestones"), "scene:meteor"), 1);
}

// The + 1 leaves out the first entry of startNames.
INSTANTIATE_TEST_SUITE_P(All, ChapterStarts,
                         testing::ValuesIn(std::begin(ChapterStart::startNames) + 1,
                                           std::end(ChapterStart::startNames)),
                         [](const auto& start) { return start.param; });

}  // namespace
}  // namespace lirrow
