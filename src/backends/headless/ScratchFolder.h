#pragma once

#include <filesystem>

namespace lirrow {

/// A new, empty folder among the system's temporary files. The caller removes it.
std::filesystem::path makeScratchFolder();

}  // namespace lirrow
