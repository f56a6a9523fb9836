#pragma once

#include "engine/math/Color.h"

namespace lirrow {

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How UTF-8 text is set. "\n" starts a new line.
struct TextStyle {
    enum class Weight { Light, Regular };

    float size = 24;  ///< the font's height, in the units of whatever shows the text
    Color color = white;
    Align align = Align::Center;
    Weight weight = Weight::Light;
    float letterSpacing = 0;  ///< extra, as a share of the size
    float lineSpacing = 1.3f;
};

}  // namespace lirrow
