/*
 * Reads and writes PNG through the stb libraries, turning their results into `Pixels` and their
 * failures into empty optionals.
 */
#include "engine/render/formats/Png.h"

#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace lirrow::png {

std::optional<Vec2> readSize(const std::filesystem::path& file) {
    int width = 0, height = 0;
    if (!stbi_info(file.string().c_str(), &width, &height, nullptr)) return std::nullopt;
    return Vec2{width, height};
}

std::optional<Pixels> read(const std::filesystem::path& file) {
    int width = 0, height = 0;
    // The deleter hands the rows back to stb on each way out, also when loading failed and the
    // pointer is null.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load(file.string().c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!rows) return std::nullopt;
    // Four channels by default, which matches the RGBA asked of stb whatever the file holds.
    Pixels pixels(width, height);
    std::copy_n(rows.get(), pixels.bytes.size(), pixels.bytes.data());
    return pixels;
}

std::vector<std::uint8_t> encode(const Pixels& pixels) {
    using Bytes = std::vector<std::uint8_t>;
    const auto append = [](void* file, void* data, int count) {
        std::copy_n(static_cast<const std::uint8_t*>(data), count, std::back_inserter(*static_cast<Bytes*>(file)));
    };
    Bytes file;
    // stb passes `&file` back to `append` as its first argument. Stride 0 means rows without gaps.
    // If encoding fails, `append` isn't called and the result is empty.
    stbi_write_png_to_func(append, &file, pixels.width, pixels.height, pixels.channels, pixels.bytes.data(), 0);
    return file;
}

}  // namespace lirrow::png
