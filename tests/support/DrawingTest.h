#pragma once

#include "backends/sdl/OffscreenGl.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "scenes/kit/Kit.h"
#include "support/EngineTest.h"

namespace lirrow {

/// The real renderer on a screen of 200 by 100, and a play camera that shows one unit of the play plane in each pixel.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { camera.fieldOfView = 90; }

    void draw() {
        run();
        frame = Rendering::readFrame();
    }

    /// A pixel of the last frame, counted from its middle, right and up.
    Color at(int x, int up) const { return frame.at(frame.width / 2 + x, frame.height / 2 - 1 - up); }

    testing::AssertionResult shows(int x, int up, Color wanted) const {
        const Color seen = at(x, up), error = seen - wanted;
        if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) < 0.03f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << format("({}, {}) shows {:.2} {:.2} {:.2}", x, up, seen.r, seen.g, seen.b);
    }

    SpriteRenderer& addSquare(SpriteLook look) {
        if (look.width == 0) look.width = 40;
        return addSprite(root(), "Square", "common/white", look);
    }

    static constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    OffscreenGl gl{200, 100};
    Camera& camera = addCamera(root()).get<Camera>();
    Pixels frame;
};

}  // namespace lirrow
