#include "engine/render/TextRenderer.h"

#include "engine/render/pipeline/Painter.h"

namespace lirrow {

Sphere TextRenderer::bounds() const {
    const Object::Frame& frame = object().world();
    const float mostPerLetter = style.size * (style.lineSpacing + style.letterSpacing + 1);
    return {frame.position, static_cast<float>(text.size()) * mostPerLetter * (frame.axes[0] + frame.axes[1]).length()};
}

void TextRenderer::draw(Painter& painter, const View& view) const {
    const Object::Frame& frame = object().world();
    painter.text(painter.brush(material), view.project(frame.position, {{}, frame.axes[0], frame.axes[1]}), text,
                 style);
}

}  // namespace lirrow
