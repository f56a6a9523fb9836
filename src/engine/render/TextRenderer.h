#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/TextStyle.h"

namespace lirrow {

/// Text in the world, in its object's x-y plane.
class TextRenderer : public Renderer {
public:
    std::string text;
    TextStyle style{.size = 3};

private:
    Bounds bounds() const override;
    void draw(Painter& painter, const View& view) const override;
};

}  // namespace lirrow
