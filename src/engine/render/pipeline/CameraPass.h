#pragma once

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Painter.h"

namespace lirrow {

/// Draws what one camera sees onto the painter's target: culls, sorts, and lets each renderer draw itself.
class CameraPass {
public:
    explicit CameraPass(Painter& painter) : painter_(painter) {}

    void draw(const Camera& camera);

private:
    struct Visible {
        std::tuple<SortingLayer, int, float, long> rank;
        const Renderer* renderer;
    };

    void gather(const Camera& camera, const View& view);
    void groupLights();
    void drawOne(const Renderer& renderer, const View& view);
    bool prepare(const Renderer& renderer);

    Painter& painter_;
    std::vector<Visible> visible_;
    std::vector<const Renderer*> nearby_;
};

}  // namespace lirrow
