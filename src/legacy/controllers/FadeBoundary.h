#pragma once

#include <array>

#include "engine/render/Picture.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// Darkens the screen as star B strays sideways, and holds the pair there once it is nearly black.
class FadeBoundary : public Behaviour {
public:
    /// The pair is held on that side.
    static inline bool LeftOut = false, RightOut = false;

    Picture black;
    std::array<Ref<Object>, 2> myPlayer;  ///< star A and star B
    float FadeBoundaryAlpha = 0;
    float fadeXdiff = 10;  ///< how far inward of star A star B is held
    float boundaryValue = 200;

private:
    void onStart() override { FadeBoundaryAlpha = 0; }
    void onFrame() override;
    void onDrawScreen() override;
    void hold(float side);
};

}  // namespace lirrow
