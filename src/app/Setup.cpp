/*
 * Fills in the folders that the game reads and writes, and sets up clip measuring and the scenes
 * before any option is parsed.
 */
#include "app/Setup.h"

#include "backends/openal/Sound.h"
#include "backends/sdl/Desktop.h"
#include "scenes/Catalogue.h"

namespace lirrow {

void prepareGame() {
    Application::settings.assetFolder = Desktop::programFolder() / "assets";
    installClips();
    defineScenes();
}

void keepFilesIn(const std::filesystem::path& folder) {
    auto& settings = Application::settings;
    settings.saveFolder = settings.dataFolder = settings.picturesFolder = folder;
}

}  // namespace lirrow
