#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

// Scenery that lets the player read the wind.

namespace lirrow {

/// A sheet of driven snow that covers the view at its object's y. It lies along the wind and thickens in a gust.
class StormVeil : public Behaviour {
public:
    Vec2 tileSize{200, 200};
    float calmAlpha = 0.1f, gustAlpha = 0.3f;
    bool isFront = false;  ///< creeps in from the windward edge during a warning, and crosses the view with the gust

private:
    void onCreate() override;
    void onAfterFrame() override;
    void Scroll();
    void Advance();
    void Weave(float halfSize);

    static constexpr int columns = 24;
    static constexpr float outside = -0.8f;
    Ref<MeshRenderer> renderer;
    Vec2 scrolled;  ///< in tiles, along the wind and across it
    float alpha = 0;
    float frontAt = outside;  ///< from -1, upwind of the view, to 1
};

/// Draws its particles out into streaks as the wind rises.
class WindStretch : public Behaviour {
public:
    float fullStretch = 0.1f;  ///< in the strongest wind

private:
    void onFrame() override;
};

}  // namespace lirrow
