/*
 * Turns quads, meshes, bands and text into vertices and queues them in the batch. A brush made in
 * the same frame supplies the ink, and for all but text also the mipmap, chosen by how many pixels
 * the shape covers. Places are held as x, y and w, and the target spans -1 to 1 once x and y are
 * divided by w. Pixel sizes are measured against target_, so setTarget has to come first. The
 * lists vertices_ and sections_ are scratch space, reused from shape to shape.
 */
#include "engine/render/pipeline/Painter.h"

#include "engine/render/MeshRenderer.h"

namespace lirrow {
namespace {

/// Anything thinner would flicker as it crosses pixels, so it is drawn this wide and fainter.
constexpr float fewestPixels = 2;

Picture whitePixel() {
    Pixels pixels(1, 1);
    pixels.set(0, 0, white);
    return Picture(std::move(pixels));
}

/// Lengthens one side of a patch about its middle, and returns the share of the light that keeps its sum.
float widen(Vec3& origin, Vec3& side, float& pixels) {
    if (pixels >= fewestPixels) return 1;
    // At 0.5 pixels the share is 0.25: the side grows fourfold, and the origin moves back by 1.5
    // old sides, which leaves the middle in place. Needs a size above 0.
    const float share = pixels / fewestPixels;
    origin -= side * ((1 / share - 1) / 2);
    side = side / share;
    pixels = fewestPixels;
    return share;
}

float area(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2; }

// A step of no length gives a zero vector instead of a division by zero; drawSections relies on
// this at the ends of a band.
Vec2 directionOf(Vec2 step) { return step / std::max(step.length(), 1e-4f); }

}  // namespace

Painter::Painter(Device& device)
    : atlas(device), batch(device), device_(device), typesetter_(device, batch), white_(whitePixel()) {}

void Painter::setTarget(Target target) {
    // Queued triangles belong to the old target, so they are drawn before it changes.
    flush().setTarget(target.texture, roundToInt(target.size.x), roundToInt(target.size.y));
    target_ = target;
}

Device& Painter::flush() {
    batch.flush();
    return device_;
}

Brush Painter::brush(const Material& material) {
    // Stands in for a damaged picture. Its empty inked part makes quad draw nothing, and it is
    // static because a Brush keeps only a span of its regions.
    static constexpr Region nothing{.inked = {0, 0, 0, 0}};
    const auto mipmaps =
        material.picture ? atlas.mipmaps(material.picture, wrapOf(material)) : atlas.mipmaps(white_, Wrap::clamp);
    if (mipmaps.empty()) return {{.color = {}}, {&nothing, 1}};
    return {material, mipmaps};
}

Patch Painter::onScreen(Vec2 origin, Vec2 across, Vec2 up) const {
    const auto step = [&](Vec2 pixels) {
        return Vec3{2 * pixels.x / target_.size.x, 2 * pixels.y / target_.size.y, 0};
    };
    // Pixels count from the bottom left: on a target 1920 wide, 960 becomes a step of 1 and lands
    // at 0, the middle. Only the origin carries w, so w stays 1 across the patch.
    return {step(origin) + Vec3{-1, -1, 1}, step(across), step(up)};
}

Vec2 Painter::shownSize(const Patch& patch, Vec2 at) const {
    constexpr float nearest = 0.1f;
    const float w = std::max(patch.at(at).z, nearest);
    const auto pixels = [&](Vec3 side) {
        // A side that runs into the depth changes w, and this term counts that as size, so a side
        // seen end on does not measure zero. The limit on w keeps the division finite at or behind
        // the eye.
        return toPixels({side.x, side.y, w}).length() + std::abs(side.z) * target_.size.y / (4 * w);
    };
    return {pixels(patch.across), pixels(patch.up)};
}

void Painter::quad(const Brush& brush, Patch patch, Color color) {
    Vec2 shown = shownSize(patch, {0.5, 0.5});
    // Written as a negation so that NaN is turned away too. It must precede widen, which divides
    // by the size.
    if (!(shown.x * shown.y > 0)) return;
    // Both calls also change the patch and the size, so the mipmap and corners below are those of
    // the widened quad. One pixel by one pixel keeps a quarter of its ink.
    const float share = widen(patch.origin, patch.across, shown.x) * widen(patch.origin, patch.up, shown.y);
    const Ink ink = brush.ink(color) * share;
    const Region& region = brush.regionFor(shown);
    const Edges edges = brush.shownPart(region);
    if (ink.isBlank() || edges.isEmpty()) return;
    const auto corner = [&](float u, float v) { return brush.vertex(patch.at({u, v}), region, {u, v}, ink); };
    batch.addQuad(brush.textureFor(region, shown.x * shown.y),
                  {corner(edges.left, edges.bottom), corner(edges.right, edges.bottom), corner(edges.right, edges.top),
                   corner(edges.left, edges.top)});
}

void Painter::cover(TextureId texture, Ink ink) {
    const auto corner = [&](float u, float v) { return Vertex{2 * u - 1, 2 * v - 1, 1, u, v, 1, ink}; };
    batch.addQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void Painter::mesh(const Brush& brush, const Mesh& mesh, const Object::Frame& frame, const View& view) {
    const Vec3 origin = view.toEye(frame.position);
    const auto place = [&](const Mesh::Vertex& vertex) {
        return view.project(origin + view.turnToEye(frame.stretch(vertex.position)));
    };
    float pixels = 0, pictures = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) -> const Mesh::Vertex& { return mesh.vertices.at(mesh.indices[i + n]); };
        const Vec3 a = place(corner(0)), b = place(corner(1)), c = place(corner(2));
        // A triangle that reaches the eye or lies behind it has no usable size on screen. It is
        // left out of the measure only; its indices are still drawn.
        if (std::min({a.z, b.z, c.z}) <= 0) continue;
        pixels += area(toPixels(a), toPixels(b), toPixels(c));
        pictures += area(corner(0).uv, corner(1).uv, corner(2).uv);
    }
    const Vec2 size = brush.pictureSize();
    // Compares the area on screen with the area of picture laid over it. A picture of 100 by 100
    // used once over 40000 pixels gives 2, so it counts as shown at 200 by 200.
    const float magnification = pictures > 0 ? std::sqrt(pixels / (pictures * size.x * size.y)) : 1;
    const Region& region = brush.regionFor(size * magnification);

    // Every vertex is kept, blank or not, because the mesh's indices refer to them by position.
    vertices_.clear();
    for (const Mesh::Vertex& vertex : mesh.vertices)
        vertices_.push_back(brush.vertex(place(vertex), region, vertex.uv, brush.ink(vertex.color)));
    if (std::ranges::all_of(vertices_, &Ink::isBlank, &Vertex::ink)) return;
    batch.addTriangles(brush.textureFor(region, pixels), vertices_, mesh.indices);
}

void Painter::band(const Brush& brush, std::span<const BandPoint> points, const View* view) {
    for (const BandPoint& point : points) {
        // Without a view, points are pixels from the bottom left of the target. Either way the
        // centre is then measured from the target's middle.
        Vec2 center = Vec2{point.position.x, point.position.y} - target_.size / 2;
        float width = point.width;
        if (view) {
            const Vec3 seen = view->toEye(point.position);
            if (!view->isInFront(seen.z)) {
                // A point that is not in front breaks the band: what came before is drawn, and the
                // next point in front begins a new piece.
                drawSections(brush);
                continue;
            }
            center = toPixels(view->project(seen));
            // From world units to pixels: with 1080 rows and a half height of 5 at that depth, a
            // unit is 108 pixels.
            width *= target_.size.y / (2 * view->halfSizeAt(seen.z).y);
        }
        constexpr float thinnest = 1.5f;
        const Ink ink = brush.ink(point.color) * clamp01(width / thinnest);
        // A point on top of the last one would give no direction to build a normal from, so it is
        // dropped.
        const bool hasMoved = sections_.empty() || (center - sections_.back().center).length() > 0.01f;
        if (hasMoved) sections_.push_back({center, {}, std::max(width, thinnest) / 2, ink, point.along});
    }
    drawSections(brush);
}

void Painter::drawSections(const Brush& brush) {
    float widest = 0;
    for (std::size_t i = 0, count = sections_.size(); i < count; ++i) {
        Section& section = sections_[i];
        const Vec2 in = directionOf(section.center - sections_[i > 0 ? i - 1 : i].center);
        const Vec2 out = directionOf(sections_[std::min(i + 1, count - 1)].center - section.center);
        // Averages the directions before and after, so that neighbouring pieces meet on one line
        // at a bend. At either end one of the two is zero and the other decides alone.
        const Vec2 along = directionOf(in + out);
        section.normal = {-along.y, along.x};
        widest = std::max(widest, 2 * section.halfWidth);
    }
    const Region& region = brush.regionFor(brush.pictureSize() * (widest / brush.pictureSize().y));
    // Each half fades over its outermost pixel, by the ramp that otherwise serves masks.
    for (const float side : {-1.f, 1.f}) {
        vertices_.clear();
        for (const Section& section : sections_) {
            const float reach = section.halfWidth + 0.5f;
            for (const float outward : {0.f, 1.f}) {
                const Vec2 at = section.center + section.normal * (side * outward * reach);
                const Vec3 place{2 * at.x / target_.size.x, 2 * at.y / target_.size.y, 1};
                vertices_.push_back(
                    brush.vertex(place, region, {section.along, (1 + side * outward) / 2}, section.ink));
                // Replaces the mask's value by the distance to the outer edge in pixels. With a
                // half width of 3 it runs from 3.5 in the middle to 0, passing 1 at 2.5 pixels out
                // and one half at 3. This peak in the middle is why the band is drawn as two
                // halves.
                vertices_.back().shown = (1 - outward) * reach;
            }
        }
        if (sections_.size() > 1) batch.addStrip(region.texture, vertices_);
    }
    // Must be left empty, since band takes an empty list for the start of a new piece.
    sections_.clear();
}

void Painter::text(const Brush& brush, const Patch& patch, std::string_view text, const TextStyle& style,
                   float wrapWidth) {
    const Ink ink = brush.ink(style.color);
    const Patch em{patch.origin, patch.across * style.size, patch.up * style.size};
    const Vec2 shown = shownSize(em, {});
    // The longer side decides, so squashed letters stay sharp along it. Text under one pixel per
    // em is skipped.
    const float pixelsPerEm = std::max(shown.x, shown.y);
    if (ink.isBlank() || !(pixelsPerEm >= 1)) return;
    for (const Typesetter::Letter& letter : typesetter_.layOut(text, style, wrapWidth / style.size)) {
        const Region& region = typesetter_.glyph(letter.character, style.weight, pixelsPerEm);
        const Edges& box = region.inked;
        const auto corner = [&](float u, float v) {
            // A glyph's box is measured in ems from the pen, not in fractions of a picture, so it
            // places the letter directly, while u and v run from 0 to 1 across it.
            const Vec3 place = em.at(letter.pen + Vec2{lerp(box.left, box.right, u), lerp(box.bottom, box.top, v)});
            return Vertex{place.x, place.y, place.z, region.uAt(u), region.vAt(v), 1, ink};
        };
        if (!box.isEmpty()) batch.addQuad(region.texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

}  // namespace lirrow
