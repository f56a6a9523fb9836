#pragma once

#include <algorithm>
#include <array>

#include "core/Utility.h"

namespace lirrow {

/// Star A and star B, as the pieces that answer them hold them.
using StarPair = std::array<Ref<Object>, 2>;

inline StarPair findStars() { return {Utility::GetATr(), Utility::GetBTr()}; }

/// In all three dimensions, so a piece far behind the play plane is out of reach.
inline bool eitherIsNear(const StarPair& stars, const Object& piece, float range) {
    return std::ranges::any_of(stars,
                               [&](const Object& star) { return distance(star.position(), piece.position()) < range; });
}

}  // namespace lirrow
