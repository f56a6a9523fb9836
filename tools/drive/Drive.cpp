/*
 * Plays the game without a window on a clock that counts frames, so that game time does not depend
 * on how long a frame really takes. The constructor checks the options and opens the optional
 * helpers they ask for; run hooks into the engine, steps until the time, the milestone or a quit
 * ends it, and prints one line of JSON. In each step the input goes in first, then the engine runs
 * its frame, during which milestones and trace rows are noted, and the costs and any picture come
 * last.
 */
#include "drive/Drive.h"

#include <chrono>

#include "app/Setup.h"
#include "backends/headless/ScratchFolder.h"
#include "backends/openal/Sound.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/pair/CharacterManager.h"
#include "core/save/SaveAndLoad.h"
#include "drive/PairState.h"
#include "engine/Engine.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

namespace lirrow {
namespace {

// Dividing frames by the rate can land a hair below the intended time; without this allowance a
// stop or a picture could come one frame late.
constexpr double rounding = 1e-9;

template <class Work>
double timed(Work&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

/// The stage in a game, or else the scene that is shown.
std::string partOfTheJourney() {
    if (GameController::isInGame) return std::string(journeyStates[0].name());
    return Scenes::nameOf(Scenes::current());
}

/// The title offers two players only to someone who has finished the journey. A save that exists is left as it is.
void unlockTwoPlayers() {
    const GameData finished{.twoplayersUnlockHintShownDone = true, .twoPlayersUnlocked = true};
    std::ignore = files::create(SaveAndLoad::file(), finished.serialize());
}

}  // namespace

std::vector<Option> DriveOptions::own() {
    // Each entry points at a member of this object, so the object must stay in place while the
    // options are read.
    return {{"--fps", "Frames per second (60)", &fps},
            {"--seed", "Of the random numbers (1)", &seed},
            {"--seconds", "Stop then (3600)", &seconds},
            {"--until", "Stop at a milestone, such as stage:III or scene:credits", &until},
            {"--times", "Stop only when that milestone has come so often (1)", &times},
            {"--input", "A file of timed input", &input},
            {"--pilot", "Play the game; with --input, after its last event", &pilot},
            {"--random", "Press things at random: steering, or anything", &random},
            {"--random-seconds", "For so long; then the pilot may take over", &randomSeconds},
            {"--trace", "Write the pair's motion to this CSV file", &trace},
            {"--shots", "Save pictures into this folder", &shots},
            {"--every", "Seconds between pictures (10)", &every},
            {"--from", "No pictures, and no --draw, before this time", &from},
            {"--draw", "Draw every frame, and time it", &draw},
            {"--wav", "Write what a player would hear to this file", &wav}};
}

void DriveOptions::check() const {
    const auto require = [](bool sound, const char* complaint) {
        if (!sound) throw std::invalid_argument(complaint);
    };
    require(fps >= 10 && fps <= 10000, "--fps: expected 10 to 10000");
    require(seconds >= 0, "--seconds: expected 0 or more");
    // With 0, the milestone would count as reached before the first frame.
    require(times > 0, "--times: expected 1 or more");
    require(random.empty() || random == "steering" || random == "anything", "--random: expected steering or anything");
    require(every > 0, "--every: expected more than 0");
    require(until.empty() || Milestones::isKnown(until),
            "--until: expected a milestone such as stage:III or scene:credits");
}

// The options are kept by reference, so the caller's object has to outlive the drive.
Drive::Drive(const DriveOptions& options) : options_(options), hands_(options.players) {
    options.check();
    if (!options.input.empty()) script_ = InputScript(options.input);
    if (!options.random.empty())
        monkey_.emplace(options.random == "steering" ? Monkey::Mischief::Steering : Monkey::Mischief::Anything,
                        options.seed);
    if (!options.trace.empty()) trace_.emplace(options.trace);
    if (options.draw || !options.shots.empty()) gl_.emplace(options.width, options.height);
    if (!options.wav.empty()) recordTo(options.wav);
    // Comes before the save for two players is written, so that it lands in the scratch folder.
    if (options.dataDir.empty()) keepFilesIn(scratch_ = makeScratchFolder());
    if (options.players == 2) unlockTwoPlayers();
    Random::seed(options.seed);
}

Drive::~Drive() {
    // Repeats what run does at its end, for a run that was left by an exception.
    Engine::end();
    closeSound();
    // Takes the error of a failed removal, which would otherwise throw out of the destructor.
    std::error_code ignored;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
}

int Drive::run() {
    // The hooks are set before the engine begins, so that the loading of the first scene is noted
    // too.
    listen();
    Engine::begin(options_.firstScene());
    while (!isOver()) frame();
    Engine::end();
    if (trace_) trace_->close();
    printSummary();
    // A run that ends by time or by quitting before the milestone has come often enough fails, and
    // so does one that logged an error.
    const bool fellShort = !options_.until.empty() && !hasArrived();
    return fellShort || Log::errorCount() > 0 ? 1 : 0;
}

bool Drive::isOver() const {
    return time() + rounding >= options_.seconds || hasArrived() || Application::isQuitting();
}

void Drive::listen() {
    Scenes::onLoaded = [this](int scene) {
        milestones_.noteScene(scene, time());
        // The pilot is told only if the loaded scene is also the current one.
        if (scene == Scenes::current()) pilot_.enterScene();
        if (scene == LevelIndex::CREDITS) figures_.noteJourneysEnd();
    };
    Engine::onFrameEnd = [this] {
        // Scenes without a live pair add no pair milestones and no rows to the trace.
        const auto pair = CharacterManager::findInstance();
        if (!pair || !pair->isLive()) return;
        milestones_.notePair(time());
        if (trace_) trace_->writeRow(time());
    };
}

void Drive::feedInput() {
    script_.playUntil(time());
    // Until the script's last event has happened, neither the monkey nor the pilot plays.
    if (!script_.isOver()) return;
    // With --random-seconds 180 at 30 fps the monkey plays frames 0 to 5399, and the pilot, if
    // asked for, starts at 5400. Without a limit the monkey never gives way.
    if (monkey_ && time() < options_.randomSeconds) {
        monkey_->play(hands_);
    } else if (options_.pilot) {
        pilot_.play(hands_);
    }
    hands_.apply();
}

void Drive::frame() {
    feedInput();
    // Counted after the input and before the engine's frame: input sees the time at which the
    // frame starts, and everything below sees the time at which it ends.
    ++frames_;
    const bool watching = time() + rounding >= options_.from;
    const auto shotsDue = static_cast<long>(time() / options_.every + rounding);
    // The count of pictures due is stored even when none is taken, so those before --from are not
    // made up for later: with --every 10 and --from 35 the first comes at 40.
    const bool shooting = std::exchange(shots_, shotsDue) < shotsDue && watching && !options_.shots.empty();
    const bool drawing = shooting || (options_.draw && watching);

    const double whole = timed([&] { Engine::frame(static_cast<float>(1 / options_.fps), drawing); });
    // Drawing is timed inside the engine's frame, and the wait for it to finish is added; 0 tells
    // the figures that this frame was not drawn.
    const double drawn = drawing ? Engine::drawSeconds() + timed(Rendering::finish) : 0;
    figures_.noteFrame(whole - Engine::drawSeconds(), drawn, time(), partOfTheJourney());
    if (shooting) saveShot();
}

void Drive::saveShot() {
    // Padded to seven characters, as in 0040.00.png, so that names sort by time up to 9999.99
    // seconds.
    const auto file = std::filesystem::path(options_.shots) / format("{:07.2f}.png", time());
    if (!files::replace(file, Rendering::readFrame().toPng()))
        throw std::runtime_error("cannot write " + file.string());
}

void Drive::printSummary() const {
    std::vector<std::string> classes = Stage::classesSeen();
    for (auto& name : classes) name = '"' + name + '"';
    fmt::print(
        R"({{"frames": {}, "seconds": {:.3f}, "milestones": {}, "errors": {}, "warnings": {}, "components": [{}], {}}})"
        "\n",
        frames_, time(), milestones_.json(), Log::errorCount(), Log::warningCount(), fmt::join(classes, ", "),
        figures_.json());
}

}  // namespace lirrow
