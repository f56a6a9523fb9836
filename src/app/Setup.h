#pragma once

#include <filesystem>

namespace lirrow {

/// Finds the assets beside the program and defines the scenes.
void prepareGame();

/// The save file, the logs and screenshots go here.
void keepFilesIn(const std::filesystem::path& folder);

}  // namespace lirrow
