/*
 * Checks the two play-time logs, their line ends on Windows and macOS, and the rounding of times.
 * The fixture plays a fixed length of two stages with a recorder in the scene, then reads the
 * files back with the moment of writing blanked out, so that whole texts can be compared.
 */
#include <regex>

#include "MenuTest.h"
#include "menus/logs/PlayTime.h"

namespace lirrow {
namespace {

class PlayTime : public MenuTest {
protected:
    /// 75.4 seconds in chapter I and 2 in the ending.
    void record() {
        Object& recorder = add<dataAnalyticRecorder>().object();
        fps = 10;
        CharacterManager::gameStage = CharacterManager::STAGE::I;
        runFor(75.4f);
        CharacterManager::gameStage = CharacterManager::STAGE::END;
        runFor(2);
        // Switching the recorder off closes the record, so the logs are read after this.
        recorder.setActive(false);
    }

    std::string log(const char* name) const {
        static const std::regex moment(R"((0[1-9]|1[0-2]):[0-5]\d:[0-5]\d (0[1-9]|1[0-2])/[0-3]\d/\d{4})");
        const files::Bytes bytes = files::read(folder / "TimeData" / name).value();
        // The clock time differs from run to run. A moment that does not fit the pattern stays in
        // the text and fails the comparison.
        return std::regex_replace(std::string(bytes.begin(), bytes.end()), moment, "<now>");
    }
};

TEST_F(PlayTime, BothLogsGrowByARecordWithThePlatformsLineEnds) {
    std::string readable, spreadsheet;
    for (const auto& [platform, lineEnd] : {std::pair{Platform::Windows, "\r\n"}, {Platform::MacOS, "\n"}}) {
        Application::settings.platform = platform;
        record();
        readable += format(
            "{0}DATE : <now>{0}OVERALL TIME = 1:17 {0}BREAK DOWN{0}pre = 0:0 {0} atmp = 0:0 {0} i = 1:15 {0}"
            " ii = 0:0 {0} iii = 0:0 {0} iv = 0:0 {0} v = 0:0 {0} vi = 0:0 {0} end = 0:2 {0}",
            lineEnd);
        // The total comes first, then pre, atmp, i to vi and end: 75.4 + 2 = 77.4 gives 77, and
        // chapter i gives 75.
        spreadsheet += format("{}<now>  77 0 0 75 0 0 0 0 0 2", lineEnd);
        EXPECT_EQ(log("timeData.txt"), readable);
        EXPECT_EQ(log("timeDataForExecel.txt"), spreadsheet);
    }
    EXPECT_EQ(dataAnalyticDisplay::BreakDown(),
              "pre = 0:0  atmp = 0:0  i = 1:15  ii = 0:0  iii = 0:0  iv = 0:0  v = 0:0  end = 0:2 ");
}

TEST_F(PlayTime, OtherPlatformsWriteNothingAndAFailureWarns) {
    record();
    EXPECT_FALSE(std::filesystem::exists(folder / "TimeData"));

    Application::settings.platform = Platform::MacOS;
    // A plain file takes the name of the folder, so both logs fail and two warnings are due.
    ASSERT_TRUE(files::append(folder / "TimeData", "in the way"));
    record();
    EXPECT_EQ(logged("Cannot write"), 2);
}

TEST(TimeText, HalvesGoToTheEvenSecondAndTheMinuteCarries) {
    // Rounding has to come before the split into minutes: 59.6 becomes 60 and then 1:0, where the
    // other order would give 0:60.
    const std::pair<float, const char*> cases[] = {{0.5f, "0:0 "}, {1.5f, "0:2 "}, {75.5f, "1:16 "}, {59.6f, "1:0 "}};
    for (const auto& [time, text] : cases) EXPECT_EQ(dataAnalyticRecorder::SecondToMin(time), text);
}

}  // namespace
}  // namespace lirrow
