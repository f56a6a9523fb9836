/*
 * Keeps a sheet of driven snow over the view and stretches particles in proportion to the wind
 * speed. StormVeil first moves and turns the sheet with the camera and wind, then updates its
 * opacity and front, and last rewrites the vertices if it can be seen. The sheet is measured after
 * the move, because its size depends on where it stands.
 */
#include "chapters/late/snow/wind/StormLook.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "engine/math/Curve.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

using namespace snow;

namespace {

constexpr float strongestWind = 300;

}  // namespace

void StormVeil::onCreate() {
    renderer = object().get<MeshRenderer>();
    renderer->material.repeats = true;
    renderer->mesh.vertices.resize(2 * (columns + 1));
    for (int column = 0; column < columns; ++column) {
        // Neighbouring columns share an edge of two vertices: column 0 uses 0 to 3, column 1 uses
        // 2 to 5. That is why there is one edge more than columns.
        for (const int corner : {0, 1, 2, 2, 1, 3}) renderer->mesh.indices.push_back(2 * column + corner);
    }
}

void StormVeil::onAfterFrame() {
    Scroll();
    Advance();
    renderer->setEnabled(alpha > 0);
    const Camera& camera = *Utility::cam();
    // A point just beyond the view's corner. Its distance becomes half the sheet's side, so the
    // sheet covers the view however the wind turns it.
    const Vec3 corner = camera.viewportToWorld({1.1f, 1.1f, camera.object().y() - object().y()});
    if (alpha > 0) Weave(distance(corner, object().position()));
}

/// Its x axis points downwind. The picture stays where it is in the world, but for the wind.
void StormVeil::Scroll() {
    const Object& camera = Utility::CamTr();
    const Vec3 stride{camera.x() - object().x(), 0, camera.z() - object().z()};
    object().move(stride);
    object().setEuler({0, SnowLevelManager::windDirectionY + 90, 0});
    const float along = dot(stride, object().right()) - SnowWind::windSpeed * 0.7f * Time::delta();
    // Dropping whole tiles keeps the offset small and cannot be seen, since the material repeats.
    scrolled = {wrap(scrolled.x + along / tileSize.x, 1),
                wrap(scrolled.y + dot(stride, object().forward()) / tileSize.y, 1)};
}

void StormVeil::Advance() {
    const bool stormy = inStage(STAGE::V) && !SnowWind::SnowBlizzardFinished;
    const bool gusting = SnowLevelManager::Gusting();
    Utility::Approach(alpha, !stormy ? 0 : gusting ? gustAlpha : calmAlpha, gustAlpha / 2);
    if (SnowWind::blowState == SnowWind::BLOW_STATE::PRE) {
        // From outside, at -0.8, the front needs nearly 4 s to creep to 0.05, where it waits for
        // the gust.
        Utility::Approach(frontAt, 0.05f, 0.22f);
    } else if (alpha > 0) {
        Utility::Approach(frontAt, 3, gusting ? 3 : 1);
    } else {
        frontAt = outside;
    }
}

void StormVeil::Weave(float halfSize) {
    static const Curve behindFront = Curve::eased({{0, 0}, {0.7, 1}, {1, 1}, {1.8, 0.3f}});
    auto vertex = renderer->mesh.vertices.begin();
    for (int column = 0; column <= columns; ++column) {
        const float along = 2.f * static_cast<float>(column) / columns - 1;
        const Color color = white.withAlpha(isFront ? alpha * behindFront(frontAt - along) : alpha);
        for (const float across : {-1.f, 1.f}) {
            const Vec3 place = Vec3{along, 0, across} * halfSize;
            *vertex++ = {place, scrolled + Vec2{place.x / tileSize.x, place.z / tileSize.y}, color};
        }
    }
}

void WindStretch::onFrame() {
    object().get<ParticleSystem>().stretch = fullStretch * SnowWind::windSpeed / strongestWind;
}

}  // namespace lirrow
