#include "engine/render/pipeline/CameraPass.h"

#include "engine/render/pipeline/PictureSource.h"

namespace lirrow {

void CameraPass::draw(const Camera& camera) {
    const View view(camera, painter_.target().size);
    const Color background = camera.background;
    painter_.flush().clear({background.r, background.g, background.b, 1});
    gather(camera, view);
    std::ranges::sort(visible_, {}, &Visible::rank);
    groupLights();
    auto prepared = visible_.begin();
    for (const Visible& each : visible_) {
        while (prepared != visible_.end() && prepare(*prepared->renderer)) ++prepared;
        drawOne(*each.renderer, view);
    }
    for (const Renderer* renderer : nearby_) prepare(*renderer);
}

void CameraPass::gather(const Camera& camera, const View& view) {
    // Pictures that a few seconds of flight or a zoom could bring into sight are decoded beforehand.
    constexpr Vec3 flight{80, 100, 50};
    constexpr float zoom = 1.2f;
    visible_.clear();
    nearby_.clear();
    Renderer::live_.forEach([&](const Renderer& renderer) {
        if (!(camera.cullingMask & layerBit(renderer.object().layer))) return;
        const Bounds bounds = renderer.bounds();
        if (bounds.isEmpty()) return;
        const Bounds seen = view.toEye(bounds);
        if (view.sees(seen)) {
            const float nearness = -view.sortingDepth(renderer.sortingPoint());
            visible_.push_back({{renderer.sortingLayer, renderer.order, nearness, renderer.serial_}, &renderer});
        } else if (view.sees({seen.center, seen.halfSize + flight}, zoom)) {
            nearby_.push_back(&renderer);
        }
    });
}

/// Light adds up in any order, so each unbroken run of it is drawn picture by picture, in fewer calls.
void CameraPass::groupLights() {
    const auto isLight = [](const Visible& each) { return each.renderer->material.blend == Blend::Additive; };
    const auto pictureOf = [](const Visible& each) {
        const Material& material = each.renderer->material;
        return std::pair{material.repeats, material.picture ? material.picture.source().id : -1};
    };
    for (auto last = visible_.begin(); last != visible_.end();) {
        const auto first = std::find_if(last, visible_.end(), isLight);
        last = std::find_if_not(first, visible_.end(), isLight);
        std::ranges::sort(first, last, {}, pictureOf);
    }
}

void CameraPass::drawOne(const Renderer& renderer, const View& view) {
    const Picture& mask = renderer.material.cameraMask;
    if (mask) painter_.flush().setMask(painter_.atlas.textureOf(mask));
    renderer.draw(painter_, view);
    if (mask) painter_.flush().setMask(TextureId::none);
}

bool CameraPass::prepare(const Renderer& renderer) {
    return painter_.atlas.prepare(renderer.material.picture, wrapOf(renderer.material));
}

}  // namespace lirrow
