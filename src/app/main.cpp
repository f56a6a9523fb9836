/*
 * Runs the game from start to finish: `main` reads the options and stops if they already give an
 * exit status; otherwise `play` opens the window and sound and steps the engine until the game
 * quits.
 */
#include <chrono>
#include <clocale>

#include "app/Options.h"
#include "backends/openal/Sound.h"
#include "backends/sdl/Desktop.h"
#include "backends/sdl/Events.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"

namespace lirrow {
namespace {

void learnTheMachine(const Options& options) {
    // Only dates and times follow the user's locale; numbers keep the decimal point of the C
    // locale.
    std::setlocale(LC_TIME, "");
    auto& settings = Application::settings;
    settings.language = Desktop::language();
    // With --data-dir, `Options::read` has already set all three folders, and going on would
    // overwrite them.
    if (!options.dataDir.empty()) return;
    settings.saveFolder = settings.dataFolder = Desktop::saveFolder();
    settings.picturesFolder = Desktop::picturesFolder();
}

int play(const Options& options) {
    GlWindow window(options.width, options.height,
                    options.fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed);
    const Desktop desktop(window);
    learnTheMachine(options);
    openSpeakers();
    Random::seed(std::chrono::system_clock::now().time_since_epoch().count());

    Engine::begin(options.firstScene());
    // The first frame has no measured time yet and takes 1/60 of a second; later ones take what
    // `present` returns. A request to quit is seen only after the current frame is presented.
    for (float elapsed = 1 / 60.f; !Application::isQuitting(); elapsed = window.present()) {
        pumpEvents(window);
        Engine::frame(elapsed, /*draw=*/true);
    }
    // The engine ends before the sound is closed, and both while the window still exists.
    Engine::end();
    closeSound();
    return 0;
}

}  // namespace
}  // namespace lirrow

int main(int argc, char** argv) {
    return lirrow::runProgram([&] {
        lirrow::Options options;
        const auto status = options.read(argc, argv, "Lirrow: a journey of two stars");
        return status ? *status : lirrow::play(options);
    });
}
