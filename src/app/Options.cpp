/*
 * Turns the command line into settings for the game. `Options::read` prepares the game, declares
 * the options to CLI11, parses, and then either gives an exit status or applies the result.
 * Parsing writes some values into `Options` and others straight into global settings; `apply`
 * carries over those that need translating. `firstScene` is meant for after a successful read,
 * since it relies on names that were checked there.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "app/Setup.h"
#include "backends/sdl/Desktop.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "scenes/Catalogue.h"

namespace lirrow {
namespace {

/// In the order of `Platform`.
const std::vector<std::string> platformNames{"linux", "windows", "macos", "phone"};
// `named` turns a position in this list into a `TESTINGLEVEL`, so the order must be that of the
// enum's values.
const std::vector<std::string> startNames(std::begin(ChapterStart::startNames), std::end(ChapterStart::startNames));

// Gives the position of the name as the enum's value: "macos" is at 2 and becomes the `Platform`
// with value 2. A name that is not in the list would give the list's size, so callers pass only
// names that `IsMember` has let through.
template <class Enum>
Enum named(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<Enum>(std::ranges::find(names, name) - names.begin());
}

// Serves both the check of --scene and --list-scenes, so what is listed is what is accepted.
std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (int scene = 0; scene < Scenes::count(); ++scene) {
        if (opensAlone(scene)) names.push_back(Scenes::nameOf(scene));
    }
    return names;
}

void readSize(Options& options, const std::string& text) {
    constexpr int smallest = 16, largest = 8192;
    char rest = 0;
    // `rest` catches anything after the size: "1280x720" fills two fields and passes, "1280x720p"
    // fills three and is refused. Five digits at most keep each number well inside an `int`.
    const bool isSize = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
    // Testing the smaller side against the lower limit and the larger against the upper covers
    // both sides. The limits themselves are allowed.
    const auto [low, high] = std::minmax(options.width, options.height);
    if (!isSize || low < smallest || high > largest)
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
}

void declareShared(CLI::App& app, Options& options) {
    // For CLI11 an empty string means that the value is good, and any other text is the complaint.
    const auto isScene = [](const std::string& name) {
        return std::ranges::count(sceneNames(), name) > 0 ? "" : "no scene \"" + name + "\"; see --list-scenes";
    };
    auto* scene = app.add_option("--scene", options.scene, "Open this scene first")->check(isScene, "NAME");
    app.add_option("--start", options.start, "The main scene at a chapter start")->check(CLI::IsMember(startNames));
    // Runs once the whole line is parsed, so the order of the two options does not matter.
    // `*scene` tells whether --scene was given: "--start" passes alone or with "--scene main", and
    // is refused with another scene.
    app.callback([&options, scene] {
        if (!options.start.empty() && *scene && options.scene != "main") {
            throw CLI::ValidationError("--start", "it opens the main scene, and no other");
        }
    });
    app.add_option("--players", options.players, "One or two players")->check(CLI::IsMember({1, 2}));
    app.add_option("--platform", options.platform, "The platform kind that the game is told")
        ->check(CLI::IsMember(platformNames));
    // These flags write to the global settings while parsing, so `apply` has no need to copy them.
    app.add_flag("--demo", Demo::isDemoBuild, "The demonstration build");
    app.add_flag("--dev", Application::settings.developer, "Developer mode");
    app.add_flag("--outlines", Application::settings.outlines, "Developer mode with the markers' outlines");
    app.add_option("--data-dir", options.dataDir, "Keep the save file, logs and screenshots here");
    app.add_option_function<std::string>(
        "--size", [&](const auto& text) { readSize(options, text); }, "The window, as WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
}

void declare(CLI::App& app, const Option& option) {
    // The visit gives CLI11 the pointer with its real type, which decides how the text is
    // converted. The variable belongs to the caller and must last until parsing ends.
    std::visit(
        [&]<class Value>(Value* value) {
            if constexpr (std::same_as<Value, bool>) {
                app.add_flag(option.name, *value, option.help);
            } else {
                app.add_option(option.name, *value, option.help);
            }
        },
        option.value);
}

void apply(const Options& options) {
    auto& settings = Application::settings;
    settings.platform =
        options.platform.empty() ? Desktop::platform() : named<Platform>(platformNames, options.platform);
    // --outlines switches on developer mode by itself, and without it the choice made by --dev
    // stands.
    settings.developer |= settings.outlines;
    if (!options.dataDir.empty()) keepFilesIn(options.dataDir);
    if (!options.start.empty()) ChapterStart::_TestLevel = named<ChapterStart::TESTINGLEVEL>(startNames, options.start);
    TitleChoice::twoPlayerMode = options.players == 2;
    Screen::setSize({options.width, options.height});
}

}  // namespace

std::optional<int> Options::read(int argc, char** argv, const std::string& purpose, const std::vector<Option>& own) {
    // Must come before parsing, because the check of --scene looks among the defined scenes.
    prepareGame();
    CLI::App app(purpose);
    declareShared(app, *this);
    const auto* listScenes = app.add_flag("--list-scenes")->description("Print the names that --scene takes");
    for (const Option& option : own) declare(app, option);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help, with exit code 0; `app.exit` then prints the help. Real
        // errors go to `refuse`, which gives 2.
        return error.get_exit_code() == 0 ? app.exit(error) : refuse(error.what());
    }

    if (*listScenes) {
        for (const auto& name : sceneNames()) fmt::print("{}\n", name);
        return 0;
    }
    apply(*this);
    return {};
}

// A chapter start wins over --scene, and a name that is not found falls back to the splash screen.
int Options::firstScene() const {
    if (!start.empty()) return LevelIndex::MAIN_GAME;
    return Scenes::indexOf(scene).value_or(LevelIndex::SPLASH_SCREEN);
}

int refuse(const std::string& complaint) {
    fmt::print(stderr, "lirrow: {}\n", complaint);
    return 2;
}

// Status 1 tells a failure while running from a refused command line, which gives 2.
int runProgram(const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "lirrow: {}\n", error.what());
        return 1;
    }
}

}  // namespace lirrow
