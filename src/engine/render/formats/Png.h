#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Picture.h"

namespace lirrow::png {

/// Both give nothing for a missing or damaged file. The size is read without decoding.
std::optional<Vec2> readSize(const std::filesystem::path& file);
std::optional<Pixels> read(const std::filesystem::path& file);

std::vector<std::uint8_t> encode(const Pixels& pixels);

}  // namespace lirrow::png
