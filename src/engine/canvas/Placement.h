#pragma once

#include "engine/canvas/Controls.h"

namespace lirrow {

/// Where an object under a canvas lies in the window, and what its groups make of it.
struct Placement {
    /// An object that is under no canvas lies in the middle of the window and takes no input.
    static Placement of(const Object& object);
    Placement ofChild(const Object& child) const;

    /// To pixels from the bottom left of the window.
    Vec2 toScreen(Vec2 point) const { return origin + across * point.x + up * point.y; }
    Vec2 toLocal(Vec2 pixel) const;
    /// Whether a rectangle around the origin holds a pixel.
    bool holds(Vec2 size, Vec2 pixel) const;
    /// The same placement, with the image's rectangle as the unit square around its origin.
    Placement filledBy(const Image& image) const;
    /// Moved to an option of the open list, which unfolds toward the middle of the window.
    Placement ofOption(const DropDown& list, int index) const;

    Vec2 origin, across, up;
    float alpha = 1;
    bool interactable = true;
    const Canvas* canvas = nullptr;
};

/// Visits the live components under an object in the order in which they are drawn. Other canvases are left out.
template <class Visit>
void visitWidgets(const Object& object, const Placement& placement, Visit& visit) {
    for (const auto& component : object.components()) {
        if (component->isLive()) visit(*component, placement);
    }
    for (const Object* child : object.children()) {
        if (child->isActive() && !child->find<Canvas>()) visitWidgets(*child, placement.ofChild(*child), visit);
    }
}

/// The same for all canvases, from back to front.
template <class Visit>
void visitWidgets(Visit visit) {
    for (const Canvas* canvas : Canvas::all()) visitWidgets(canvas->object(), Placement::of(canvas->object()), visit);
}

}  // namespace lirrow
