#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Picture.h"

namespace lirrow {

/// What all copies of one `Picture` share.
struct PictureSource {
    enum class Kind { File, Memory, Target };

    explicit PictureSource(Kind origin) : kind(origin) {}

    std::filesystem::path file() const;
    /// Nothing for a missing or damaged file. May be called from any thread.
    std::optional<Pixels> load() const;
    void reportDamage() const;

    const Kind kind;
    const int id = count++;
    std::string name;  ///< of a file's picture
    Pixels pixels;     ///< of one in memory
    Vec2 size;         ///< zero until it is known

private:
    static inline int count = 0;
};

}  // namespace lirrow
