#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lirrow::files {

using Bytes = std::vector<std::uint8_t>;

/// The whole of a regular file, or nothing if it can't be read or holds more than `limit` bytes.
std::optional<Bytes> read(const std::filesystem::path& file, std::size_t limit = SIZE_MAX);

/// Replaces a file so that a crash at any moment leaves the old or the new one whole. Makes its folder if need be.
[[nodiscard]] bool replace(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

/// Writes a file that must not exist yet. Makes its folder if need be.
[[nodiscard]] bool create(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

/// Adds text to the end of a file, which is made if it is missing.
[[nodiscard]] bool append(const std::filesystem::path& file, std::string_view text);

}  // namespace lirrow::files
