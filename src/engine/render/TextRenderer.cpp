/*
 * Passes text to the painter on its object's x and y axes, and bounds it by a rough upper estimate
 * instead of laying it out.
 */
#include "engine/render/TextRenderer.h"

#include "engine/render/pipeline/Painter.h"

namespace lirrow {

Bounds TextRenderer::bounds() const {
    const Object::Frame& frame = object().world();
    const float mostPerLetter = style.size * (style.lineSpacing + style.letterSpacing + 1);
    // Counts bytes, of which UTF-8 has at least one per character. With the default style, four
    // bytes reach 4 * 3 * (1.3 + 0 + 1) = 27.6.
    const float reach = static_cast<float>(text.size()) * std::abs(mostPerLetter);
    return {frame.position, (magnitudes(frame.axes[0]) + magnitudes(frame.axes[1])) * reach};
}

void TextRenderer::draw(Painter& painter, const View& view) const {
    const Object::Frame& frame = object().world();
    painter.text(painter.brush(material), view.project(frame.position, {{}, frame.axes[0], frame.axes[1]}), text,
                 style);
}

}  // namespace lirrow
