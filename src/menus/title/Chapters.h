#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "core/shared_state/FrontEnd.h"

namespace lirrow {

/// Where each of the six chapters that the title offers begins.
inline constexpr auto titleChapters = [] {
    using enum ChapterStart::TESTINGLEVEL;
    return std::array{NONE, III, IV, SNOW_NORESCUE, QUIET_SNOW, VI};
}();

/// The chapter, counted from 0, that begins at that start.
inline std::optional<std::size_t> chapterOf(ChapterStart::TESTINGLEVEL level) {
    const auto found = std::ranges::find(titleChapters, level);
    if (found == titleChapters.end()) return {};
    return found - titleChapters.begin();
}

}  // namespace lirrow
