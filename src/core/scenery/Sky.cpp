/*
 * Draws what lies behind the scenery: a colour gradient hung before the main camera, and pictures
 * tiled over a plane in the world. SkyColors holds the keys and makes sure that a Sky exists; Sky
 * blends the keys of all enabled SkyColors. Both kinds of mesh get new vertices in onAfterFrame
 * from the camera's current view.
 */
#include "core/scenery/Sky.h"

#include "core/Utility.h"

namespace lirrow {
namespace {

// Colours are blended linearly between vertices, so the rows let the mesh follow a gradient with
// several stops.
constexpr int skyRows = 32;
// Serves both to hang the sky and to measure the view there; the two must agree for the mesh to
// fill the view.
constexpr float skyDistance = 100;
/// Shakes and late camera moves must not uncover an edge.
constexpr float viewMargin = 0.1f;

/// What the camera sees of the plane at that y, in x and z.
Rect viewAt(const Camera& camera, float y) {
    // Starts inside out, so that the first corner sets all four sides.
    Vec2 low{infinity, infinity}, high{-infinity, -infinity};
    for (const float u : {-viewMargin, 1 + viewMargin}) {
        for (const float v : {-viewMargin, 1 + viewMargin}) {
            const Vec3 near = camera.viewportToWorld({u, v, 0}), far = camera.viewportToWorld({u, v, camera.farPlane});
            // Follows the line of sight through a corner to where it meets the plane. From y 10 at
            // the near end to -90 at the far end, a plane at -15 is met a quarter of the way
            // along.
            const Vec3 corner = lerp(near, far, progress(near.y, far.y, y));
            low = {std::min(low.x, corner.x), std::min(low.y, corner.z)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.z)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void SkyColors::onStart() {
    // Several SkyColors share one Sky, so only the first to start creates it.
    if (Sky::findInstance()) return;
    Object& sky = Utility::CamTr()->addChild("Sky", {0, 0, skyDistance});
    sky.add<MeshRenderer>();
    sky.add<Sky>();
}

void Sky::onCreate() {
    renderer = object().get<MeshRenderer>();
    renderer->sortingLayer = SortingLayer::Background;
    renderer->order = -1000;
}

void Sky::onStart() {
    Mesh& mesh = renderer->mesh;
    // Two vertices for each of the 33 row edges, left then right.
    mesh.vertices.resize(2 * (skyRows + 1));
    for (int row = 0; row < skyRows; ++row) {
        // Two triangles a row: row 0 uses vertices 0 to 3, row 1 uses 2 to 5. The indices stay
        // fixed; only the vertices change later.
        for (const int corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(2 * row + corner);
    }
}

void Sky::onAfterFrame() {
    const Camera& camera = *Utility::cam();
    const float z = camera.object().z();
    const SkyColors::Key *below = nullptr, *above = nullptr;
    SkyColors::all.forEach([&](const SkyColors& colors) {
        for (const auto& key : colors.keys) {
            // Finds the nearest key on either side of the camera, so the keys need no sorting. A
            // key exactly at the camera's z counts as below.
            if (key.z <= z && (!below || key.z > below->z)) below = &key;
            if (key.z > z && (!above || key.z < above->z)) above = &key;
        }
    });
    // Beyond the outermost key, that key serves for both sides and its colours hold. Without any
    // key the mesh is left as it is.
    if (!below) below = above;
    if (!above) above = below;
    if (!below) return;

    const float blend = smooth(progress(below->z, above->z, z));
    // Slightly outside the view, so that rounding does not bare an edge.
    const Vec3 corner = object().toLocal(camera.viewportToWorld({1.01f, 1.01f, skyDistance}));
    for (int row = 0; row <= skyRows; ++row) {
        const float up = static_cast<float>(row) / skyRows, y = corner.y * (2 * up - 1);
        const Color color = lerp(below->colors(up), above->colors(up), blend);
        renderer->mesh.vertices[2 * row] = {{-corner.x, y, 0}, {}, color};
        renderer->mesh.vertices[2 * row + 1] = {{corner.x, y, 0}, {}, color};
    }
}

void Backdrop::onCreate() {
    renderer = object().get<MeshRenderer>();
    renderer->material.repeats = true;
}

void Backdrop::onAfterFrame() {
    drifted += drift * Time::delta();
    // The picture repeats, so dropping whole tiles is invisible and keeps the numbers small enough
    // to stay precise.
    drifted = {wrap(drifted.x, tileSize.x), wrap(drifted.y, tileSize.y)};
    const Camera& camera = *Utility::cam();
    Color color = colorAt(camera.object().z());
    color.a *= opacity;
    // A fully faded backdrop skips the mesh work, but its drift has already moved on.
    renderer->setEnabled(color.a > 0);
    if (!renderer->enabled()) return;

    Rect area = viewAt(camera, object().y());
    // Vertices are relative to the object, so its position is taken off; the rectangle's y stands
    // for z.
    area.x -= object().x();
    area.y -= object().z();
    if (isBand) {
        // Stay a hair inside the picture, or its opposite edge would bleed in.
        const float inset = tileSize.y * 2 / renderer->material.picture.size().y;
        area.y = inset;
        area.height = tileSize.y - 2 * inset;
    }
    cover(area, color);
}

void Backdrop::cover(Rect area, Color color) {
    // Only the fraction of a tile matters: without drift, a left edge at 250 with tiles of 100
    // gives 2.5, wrapped to 0.5.
    const Vec2 firstUv{wrap((area.x - drifted.x) / tileSize.x, 1), wrap((area.y - drifted.y) / tileSize.y, 1)};
    Mesh& mesh = renderer->mesh;
    mesh.indices = {0, 1, 2, 2, 1, 3};
    mesh.vertices.clear();
    // Pushes near left, near right, far left, far right, the order that the indices above expect.
    for (const float up : {0.f, area.height}) {
        for (const float across : {0.f, area.width}) {
            const Vec2 uv = firstUv + Vec2{across / tileSize.x, up / tileSize.y};
            mesh.vertices.push_back({{area.x + across, 0, area.y + up}, uv, color});
        }
    }
}

}  // namespace lirrow
