#pragma once

#include "engine/render/SpriteRenderer.h"

namespace lirrow::hud {

/// Hints that lie in the world are on this layer, which screenshots leave out.
inline constexpr int hintLayer = 5;
/// A hint on the lake is gone once its star is this high.
inline constexpr float hintHeight = 14;

/// A picture of keys on the water, below its parent.
SpriteRenderer& addHintPicture(Object& parent, Picture picture);

/// The menu gets a canvas of its own; the buttons that open it go on the one that shows during play.
void addPauseMenu(Object& root, Object& playCanvas);

}  // namespace lirrow::hud
