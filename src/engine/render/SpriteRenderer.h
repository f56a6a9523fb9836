#pragma once

#include "engine/render/Renderer.h"

namespace lirrow {

/// Shows its material's picture on a rectangle.
class SpriteRenderer : public Renderer {
public:
    enum class Plane { XY, XZ };

    Color color = white;
    Vec2 size{1, 1};          ///< in its object's units
    Vec2 pivot{0.5, 0.5};     ///< the point of the picture, from its bottom left, that lies on the object
    Plane plane = Plane::XY;  ///< XZ faces the play camera without turning the object

    Picture picture() const { return material.picture; }
    void setPicture(Picture picture) { material.picture = std::move(picture); }

private:
    Bounds bounds() const override;
    void draw(Painter& painter, const View& view) const override;
};

}  // namespace lirrow
