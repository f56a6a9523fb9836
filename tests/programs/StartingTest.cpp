/*
 * Starts the game and its driver from the command line and checks exit status, messages and
 * written files. Most tests need no display; the last one brings its own virtual one and presses a
 * real key. The exit status tells the failures apart: 2 for an option that cannot be used, 1 for a
 * run that could not do its work.
 */
#include "engine/system/Log.h"
#include "programs/Program.h"

namespace lirrow {
namespace {

using Starting = Program;

long linesIn(const std::string& text) { return std::ranges::count(text, '\n'); }

TEST_F(Starting, ABadOptionGetsOneLineAndStatusTwo) {
    // The first line is good, so the script has to be read to its second line for the unknown key
    // to be noticed.
    write("bad.txt", "1.0 down Left\n2.0 down Sideways\n");
    for (const std::string command :
         {"lirrow --fast", "lirrow --scene nowhere", "lirrow --scene snow", "lirrow --start VII", "lirrow --players 3",
          "lirrow --size 1280", "lirrow --platform toaster", "lirrow-drive --fps 0", "lirrow-drive --until stage:X",
          "lirrow-drive --input missing.txt", "lirrow-drive --input bad.txt",
          "lirrow-drive --trace no/such/folder.csv"}) {
        const Outcome outcome = shell(command);
        EXPECT_EQ(outcome.status, 2) << command;
        EXPECT_EQ(linesIn(outcome.log), 1) << command << "\n" << outcome.log;
    }
}

TEST_F(Starting, WithoutADisplayTheGameSaysSo) {
    // Without the variables and with an empty runtime folder there is no display to find. If the
    // game kept running, timeout would end it with status 124, not 1.
    const Outcome outcome =
        shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$PWD timeout 20 lirrow");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(outcome.log.starts_with("lirrow: no display")) << outcome.log;
    EXPECT_EQ(linesIn(outcome.log), 1);
}

TEST_F(Starting, WithoutItsAssetsItNamesWhatIsMissing) {
    // The copy runs from the scratch folder, away from the assets that lie with the real program.
    const Outcome outcome = shell("cp \"$(command -v lirrow-drive)\" . && ./lirrow-drive --scene main --seconds 1");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.log.find("common/glow.png"), std::string::npos) << outcome.log;
}

TEST_F(Starting, TheDriverFailsWhenTimeRunsOutBeforeItsMilestone) {
    const Outcome outcome = drive("--scene main --until stage:III --seconds 2 --fps 30");
    EXPECT_EQ(outcome.status, 1);
    // 2 s at 30 frames a second make 60 frames: the run has to use up its time before it fails.
    EXPECT_EQ(outcome.figure("frames"), 60);
}

TEST_F(Starting, OneSeedGivesOneJourneyWhetherOrNotItIsDrawnOrHeard) {
    const std::string flight = "--scene main --pilot --seconds 40 --seed 7 ";
    driveCleanly(flight + "--trace plain.csv");
    driveCleanly(flight + "--trace seen.csv --shots shots --every 20 --size 640x360 --wav heard.wav");
    // One heading and a line a frame, 40 * 60 at the default rate, make 2401 lines.
    EXPECT_EQ(linesIn(read("plain.csv")), 1 + 40 * 60);
    // Compared inside EXPECT_TRUE, so a difference does not print both traces in full.
    EXPECT_TRUE(read("plain.csv") == read("seen.csv"));
    EXPECT_TRUE(read("shots/0040.00.png").starts_with("\x89PNG"));
}

/// L changes the language, which is saved at once. The machine may well have no sound device.
TEST_F(Starting, TheRealWindowTakesARealKey) {
    // The first loop waits up to 60 s for the first save, which is copied before the key is sent;
    // the second waits as long for the file to differ from that copy. The script ends with the
    // status of wait, which is the game's own, so the game has to answer the kill with a normal
    // exit and status 0.
    write("play.sh", R"(
        timeout 120 lirrow --scene title --data-dir . --size 640x360 & game=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name Lirrow)
        for try in $(seq 300); do [ -f gameData.dat ] && break; sleep 0.2; done
        cp gameData.dat before.dat
        xdotool windowsize $window 500 400 windowfocus --sync $window key l
        for try in $(seq 300); do cmp -s gameData.dat before.dat || break; sleep 0.2; done
        kill $game
        wait $game
    )");
    const Outcome outcome = shell("xvfb-run -a bash play.sh");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_FALSE(read("before.dat").empty());
    EXPECT_NE(read("gameData.dat"), read("before.dat")) << outcome.log;
}

}  // namespace
}  // namespace lirrow
