/*
 * Reads and writes whole files, reporting failure by an empty result or false. Writes count as
 * done only once the data has reached the disk, and a failed whole write is removed again.
 */
#include "engine/system/Files.h"

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace lirrow::files {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

File open(const fs::path& file, const char* mode) { return File(std::fopen(file.c_str(), mode)); }

File openInItsFolder(const fs::path& file, const char* mode) {
    std::error_code ignored;  // opening tells whether it worked
    fs::create_directories(file.parent_path(), ignored);
    return open(file, mode);
}

bool writeToDisk(const File& file, const void* data, std::size_t size) {
    // The order matters: fflush hands the program's buffer to the system, and only then can fsync
    // bring it to the disk.
    return (size == 0 || std::fwrite(data, 1, size, file.get()) == size) && std::fflush(file.get()) == 0 &&
           fsync(fileno(file.get())) == 0;
}

/// Leaves no part of a file behind.
bool writeWhole(const fs::path& path, const char* mode, std::span<const std::uint8_t> bytes) {
    const File file = openInItsFolder(path, mode);
    // With "x" in the mode, opening fails if the file exists, so this returns before the remove
    // below could touch it.
    if (!file) return false;
    if (writeToDisk(file, bytes.data(), bytes.size())) return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace

std::optional<Bytes> read(const fs::path& file, std::size_t limit) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > limit) return {};
    const File opened = open(file, "rb");
    Bytes bytes(size);
    // A file that shrank since its size was taken gives a short read, and so nothing.
    if (!opened || (size > 0 && std::fread(bytes.data(), 1, size, opened.get()) != size)) return {};
    return bytes;
}

bool replace(const fs::path& file, std::span<const std::uint8_t> bytes) {
    // The draft, "a.txt.new" for "a.txt", lies in the same folder, so the rename stays within one
    // file system and swaps the file in one step.
    const fs::path draft = fs::path(file) += ".new";
    if (!writeWhole(draft, "wb", bytes)) return false;
    if (std::rename(draft.c_str(), file.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

bool create(const fs::path& file, std::span<const std::uint8_t> bytes) { return writeWhole(file, "wbx", bytes); }

bool append(const fs::path& file, std::string_view text) {
    const File opened = open(file, "ab");
    return opened && writeToDisk(opened, text.data(), text.size());
}

}  // namespace lirrow::files
