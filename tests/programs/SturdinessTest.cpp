// Short forms of the checks in tools/soak.sh.

#include <sstream>

#include "engine/system/Log.h"
#include "programs/Program.h"

namespace lirrow {
namespace {

using Sturdiness = Program;

TEST_F(Sturdiness, EverySceneRunsAMinuteUnderRandomSteering) {
    std::istringstream scenes(shell("lirrow --list-scenes").out);
    int count = 0;
    // Each line of the listing is a scene name, and the count goes up only after that scene's run.
    for (std::string scene; std::getline(scenes, scene); ++count)
        driveCleanly("--random steering --seconds 60 --scene " + scene);
    // Without this, an empty listing would skip the loop and the test would pass.
    EXPECT_GT(count, 20);
}

TEST_F(Sturdiness, RandomKeysTouchesPausesAndRestartsDoNoHarm) {
    for (const std::string setting :
         {"--platform phone --players 2", "--start III --platform windows", "--start VI", "--demo --dev"}) {
        driveCleanly("--random anything --seconds 300 " + setting);
    }
}

TEST_F(Sturdiness, TheJourneyCanBeFinishedAfterMinutesOfRandomSteering) {
    // The monkey steers for the first 180 seconds and the pilot after that; if the credits do not
    // come within 3000 seconds of game time, the drive's exit status is 1.
    driveCleanly(
        "--scene main --fps 30 --seed 2 --random steering --random-seconds 180 --pilot --until scene:credits --seconds "
        "3000");
}

TEST_F(Sturdiness, LaterJourneysInOneRunLeaveNothingBehind) {
    const Outcome outcome = driveCleanly("--fps 30 --pilot --until scene:credits --times 3 --seconds 6000");
    long second = 0, third = 0;
    const auto held = outcome.out.substr(outcome.out.find("heap_kb_at_credits"));
    // The first journey's figure is skipped by %*d, which sscanf leaves out of its result, so two
    // stored numbers give 2.
    ASSERT_EQ(std::sscanf(held.c_str(), "heap_kb_at_credits\": [%*d, %ld, %ld", &second, &third), 2);
    EXPECT_LT(third - second, 1024);
}

TEST_F(Sturdiness, AGameKilledWhileItSavesLeavesAReadableSave) {
    // Each time becomes two lines, such as "0.1 down L" and "0.1 up L"; events of equal time keep
    // their order in the file.
    shell(R"(seq 0.1 0.1 2000 | sed 's/.*/& down L\n& up L/' > saving.txt)");
    for (int kill = 0; kill < 8; ++kill) {
        // The kills come after 0.300, 0.337 and so on up to 0.559 seconds, each at another moment
        // of the run.
        shell(
            format("timeout -s KILL 0.{} lirrow-drive --scene title --data-dir . --input saving.txt", 300 + 37 * kill));
        driveCleanly("--scene title --data-dir . --seconds 0.1");
    }
}

}  // namespace
}  // namespace lirrow
