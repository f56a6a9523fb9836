/*
 * Finds the renderers that a camera sees, sorts them from back to front and draws them through the
 * painter. The leading run of the background layer may go to a smaller sheet first, which is then
 * stretched over the target; the rest follows at full size. While drawing goes on, pictures
 * further down the list are handed to the atlas for decoding, and those just out of sight come
 * last. The iterators into visible_ hold only until the next gather.
 */
#include "engine/render/pipeline/CameraPass.h"

#include "engine/render/pipeline/PictureSource.h"

namespace lirrow {

void CameraPass::draw(const Camera& camera) {
    const View view(camera, painter_.target().size);
    gather(camera, view);
    std::ranges::sort(visible_, {}, &Visible::rank);
    groupLights();
    // An iterator into visible_, so it can be set only once gather has filled the list.
    prepared_ = visible_.begin();
    drawEach(drawBackground(camera), visible_.end(), view);
    for (const Renderer* renderer : nearby_) prepare(*renderer);
}

std::vector<CameraPass::Visible>::iterator CameraPass::drawBackground(const Camera& camera) {
    const Painter::Target whole = painter_.target();
    const auto clear = [&] {
        painter_.flush().clear({camera.background.r, camera.background.g, camera.background.b, 1});
    };
    const auto isFar = [](const Visible& each) { return each.renderer->sortingLayer == SortingLayer::Background; };
    const auto near = std::find_if_not(visible_.begin(), visible_.end(), isFar);
    const int columns = roundToInt(whole.size.x * camera.backgroundScale);
    const int rows = roundToInt(whole.size.y * camera.backgroundScale);
    // Returning the beginning leaves every renderer to the caller, at full size. Otherwise a
    // target of 1920 by 1080 at a scale of 0.5 gets a sheet of 960 by 540.
    if (near == visible_.begin() || camera.backgroundScale >= 1 || columns < 1 || rows < 1) {
        clear();
        return visible_.begin();
    }
    if (!background_ || background_->width != columns || background_->height != rows)
        background_.emplace(painter_.flush(), columns, rows);
    const Vec2 size{static_cast<float>(columns), static_cast<float>(rows)};
    painter_.setTarget({background_->texture, size});
    clear();
    drawEach(visible_.begin(), near, View(camera, size));
    painter_.setTarget(whole);
    painter_.cover(background_->texture, Ink{});
    return near;
}

void CameraPass::drawEach(std::vector<Visible>::iterator first, std::vector<Visible>::iterator last, const View& view) {
    // Before each draw, pictures ahead are offered for decoding until the atlas refuses one; that
    // one is offered again before the next draw.
    for (; first != last; ++first) {
        while (prepared_ != visible_.end() && prepare(*prepared_->renderer)) ++prepared_;
        drawOne(*first->renderer, view);
    }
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
            // Negated because the sort is ascending: a depth of 10 becomes -10 and is drawn before
            // a depth of 5. The serial settles ties, which an unstable sort could otherwise order
            // differently from frame to frame.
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
        // Clamped and repeating uses are separate entries in the atlas, so they are grouped apart.
        // Lights without a picture share -1.
        return std::pair{material.repeats, material.picture ? material.picture.source().id : -1};
    };
    // Anything that is not light ends a run and keeps its place. In light, light, solid, light,
    // only the first two may change places.
    for (auto last = visible_.begin(); last != visible_.end();) {
        const auto first = std::find_if(last, visible_.end(), isLight);
        last = std::find_if_not(first, visible_.end(), isLight);
        std::ranges::sort(first, last, {}, pictureOf);
    }
}

void CameraPass::drawOne(const Renderer& renderer, const View& view) {
    const Picture& mask = renderer.material.cameraMask;
    // The mask is device state and applies to whole draw calls, so the batch is emptied both
    // before it is set and before it is removed.
    if (mask) painter_.flush().setMask(painter_.atlas.textureOf(mask));
    renderer.draw(painter_, view);
    if (mask) painter_.flush().setMask(TextureId::none);
}

bool CameraPass::prepare(const Renderer& renderer) {
    // The wrapping has to match the one that Painter::brush asks for, or the wrong copy would be
    // decoded.
    return painter_.atlas.prepare(renderer.material.picture, wrapOf(renderer.material));
}

}  // namespace lirrow
