#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Lines of text over the screen that share one alpha, which is stepped by fixed amounts, not by time.
class FadingLabel : public Behaviour {
public:
    float alpha = 0;  ///< may pass 0 or 1 by less than a step

protected:
    static constexpr float fadeStep = 0.005f;
    static constexpr int labelSize = 1000;

    void raise(float step = fadeStep) { alpha = alpha <= 1 ? alpha + step : 1; }
    void lower(float step = fadeStep) { alpha = alpha > 0 ? alpha - step : 0; }

    static int W() { return static_cast<int>(Screen::width()); }
    static int H() { return static_cast<int>(Screen::height()); }

    /// In a square whose top left corner is given.
    static void drawLabel(Vec2 corner, std::string_view text, TextStyle skin, Align align, float alpha) {
        skin.color.a = alpha;
        skin.align = align;
        Screen::drawText({corner.x, corner.y, labelSize, labelSize}, text, skin);
    }
    static void drawCentred(float y, std::string_view text, const TextStyle& skin, float alpha) {
        drawLabel({(W() - labelSize) / 2, y}, text, skin, Align::Top, alpha);
    }
};

}  // namespace lirrow
