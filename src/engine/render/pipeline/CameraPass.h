#pragma once

#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/pipeline/Painter.h"
#include "engine/render/pipeline/Sheet.h"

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
    /// Draws the renderers of the background layer at a smaller size, covers the target with them, and returns
    /// where the rest begin.
    std::vector<Visible>::iterator drawBackground(const Camera& camera);
    void groupLights();
    void drawEach(std::vector<Visible>::iterator first, std::vector<Visible>::iterator last, const View& view);
    void drawOne(const Renderer& renderer, const View& view);
    bool prepare(const Renderer& renderer);

    Painter& painter_;
    std::vector<Visible> visible_;
    std::vector<const Renderer*> nearby_;
    std::vector<Visible>::iterator prepared_;  ///< the first whose picture may not be ready yet
    std::optional<Sheet> background_;
};

}  // namespace lirrow
