/*
 * Makes a uniquely named temporary folder by letting `mkdtemp` replace the X's in place, and
 * throws on failure.
 */
#include "backends/headless/ScratchFolder.h"

#include <cstdlib>

namespace lirrow {

std::filesystem::path makeScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lirrow-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace lirrow
