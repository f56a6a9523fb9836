/*
 * Builds the two stars, their reflections and the sparks of energy out of glowing sprites, ring
 * meshes, trails and particles. Players and reflections share one body from addStarBody. A player
 * then gets a tag, a layer, a collider and the parts that show its steering, while a reflection is
 * dimmed and moved to another sorting layer. Many parts are looked up again by their name, so a
 * renamed layer has to be renamed wherever it is fetched.
 */
#include "scenes/main/Stars.h"

#include "core/Utility.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/pair/CharacterManager.h"
#include "core/pair/StarComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "scenes/kit/Kit.h"

namespace lirrow {
namespace {

constexpr Color cyan = CharacterManager::cyan;
// White without alpha, so a gradient that ends here loses only its opacity and does not shift in
// hue.
constexpr Color unseen = white.withAlpha(0);

/// Back to front.
enum Order { haloOrder = -3, trailOrder, dustOrder, bodyOrder, coreOrder };

// Gives back the renderer in its own type, so a call can wrap the making of a part and the caller
// can go on to set fields that only that kind has.
template <std::derived_from<Renderer> Kind>
Kind& shown(Kind& renderer, Order order) {
    renderer.sortingLayer = SortingLayer::Character;
    renderer.order = order;
    return renderer;
}

/// The game colours these by their tint, which counts double.
Material threadOfLight(float opacity) {
    // The alpha is halved to make up for the doubling: an opacity of 0.6 is stored as 0.3 and
    // shows as 0.6 again.
    return {.picture = "stars/ribbon",
            .blend = Blend::Additive,
            .color = {0.6, 0.6, 0.6},
            .tintColor = cyan.withAlpha(opacity / 2)};
}

SpriteRenderer& addLayer(Object& star, std::string_view name, Picture picture, float width, Color color, Order order) {
    return shown(addSprite(star, name, picture, {.width = width, .color = color, .blend = Blend::Additive}), order);
}

void spin(Object& part, float degreesPerSecond) { part.add<SkeletonRotate>().speed = degreesPerSecond; }

// The layers an echo follows are held by reference, so both must exist before the echo is made.
// That is why addLayers makes the tinted layers and the core first.
struct Echo {
    SpriteRenderer &hue, &life;
    float strength;
    bool whitens = true;
};

/// A layer that the game does not know: it takes its colour from one that it does, and its life from another.
Object& addEcho(Object& parent, std::string_view name, Picture picture, float width, const Echo& echo) {
    // The layer starts clear and rearmost, so it shows nothing until its alpha is raised.
    Object& layer = addLayer(parent, name, picture, width, unseen, haloOrder).object();
    auto& halo = layer.add<StarHalo>();
    halo.hue = echo.hue;
    halo.life = echo.life;
    halo.whitens = echo.whitens;
    halo.strength = echo.strength;
    return layer;
}

/// The tinted layers are faint enough not to burn each other out, and white lines keep the shape on a bright sky.
void addLayers(Object& star) {
    // The faintness goes into the material's alpha and the tint into the sprite's own colour. Code
    // that later recolours the sprite therefore leaves the layer as faint as it was set here.
    const auto addTinted = [&](std::string_view name, Picture picture, float width, float opacity) -> SpriteRenderer& {
        auto& layer = addLayer(star, name, picture, width, cyan.withAlpha(0.5f), bodyOrder);
        layer.material.color.a = opacity;
        return layer;
    };
    // The minus sign turns the cloud against the skeleton, and far more slowly: about 51 seconds
    // for a full turn, where a speed of 80 takes 4.5.
    spin(addTinted("CloudTexture", "stars/aura", 7, 0.28f).object(), -7);
    auto& shape = addTinted("StarShape", "stars/shape", 5, 0.26f);
    auto& skeleton = addTinted("StarSkeleton", "stars/skeleton", 3.6f, 0.6f);
    auto& outline = addTinted("StarshapeLit", "stars/outline", 2.6f, 0.5f);
    auto& core = addLayer(star, "StarCoreWhite", "stars/core", 2.1f, white, coreOrder);
    spin(skeleton.object(), 80);

    // The width of 11 is doubled by the scale to 22, before the star's own scale. The width and
    // the scale are separate, and addReflection replaces this scale with an uneven one.
    addEcho(star, "Halo", "common/glow", 11, {outline, core, 0.19f, /*whitens=*/false}).setLocalScale(2);
    addEcho(star, "Bloom", "common/glow", 5, {outline, core, 0.4f});
    addEcho(star, "Rays", "stars/shape", 5, {outline, shape, 0.22f});
    addEcho(star, "Edge", "stars/outline", 2.6f, {outline, outline, 0.6f});
    // This echo hangs under the skeleton instead of the star, so that its white lines turn
    // together with the tinted ones.
    addEcho(skeleton.object(), "Lines", "stars/skeleton", 3.6f, {outline, skeleton, 0.75f});
}

/// Each ring is bright at one point and fades behind it, so that a spark seems to orbit the star.
void addRings(Object& star) {
    struct Orbit {
        Vec3 tilt;
        float radius, speed;
    };
    // Tilt in degrees, radius, and speed in degrees per second. The speeds differ so that the
    // sparks do not move in step: 210 makes a turn in about 1.7 seconds, 95 in about 3.8.
    constexpr Orbit orbits[] = {{{62, 35, 0}, 1.25f, 210}, {{-58, -40, 0}, 1.4f, 150}, {{14, 0, 0}, 1.02f, 95}};

    Object& rings = star.addChild("ring");
    spin(rings, 17);
    for (const auto& [tilt, radius, speed] : orbits) {
        // The name is put together before the child joins, so the count is still that of the
        // earlier rings and the names run from pTorus1 to pTorus3.
        Object& ring = rings.addChild("pTorus" + std::to_string(rings.childCount() + 1)).setLocalEuler(tilt);
        auto& band = shown(ring.add<MeshRenderer>(), bodyOrder);
        band.material = threadOfLight(0.6f);
        band.mesh = Mesh::ring(radius, 0.3f);
        for (auto& vertex : band.mesh.vertices) {
            // The vertex's angle as a share of a full turn, from 0 to just under 1. atan2 gives
            // negative angles for half the ring, so a turn is added and the remainder taken: minus
            // a quarter turn becomes 0.75.
            const float behind =
                std::fmod(std::atan2(vertex.position.z, vertex.position.x) + 2 * pi, 2 * pi) / (2 * pi);
            // The cube lets the tail die away fast: halfway round, with the last factor at 1, the
            // alpha is 0.12 + 0.88 * 0.125, or 0.23. The last factor's argument reaches 1 after a
            // twenty-fifth of a turn, 14.4 degrees, which softens the seam where the bright head
            // meets the end of the tail.
            vertex.color.a = 0.12f + 0.88f * std::pow(1 - behind, 3.f) * smooth(behind * 25);
        }
        spin(ring, speed);
        auto& core = star.child("StarCoreWhite").get<SpriteRenderer>();
        // The bead sits on the ring a few degrees past angle 0, close to where the band is
        // brightest, and as the ring's child it is carried round with it.
        addEcho(ring, "Bead", "common/spark", 0.5f, {core, core, 1, /*whitens=*/false})
            .setLocalPosition({radius, 0, 0.15f});
    }
}

void addLongTrail(Object& star, float scale) {
    auto& ribbon = shown(star.add<TrailRenderer>(), trailOrder);
    ribbon.material = threadOfLight(0.7f);
    ribbon.time = 4;
    // The widths are multiplied by the star's scale by hand: the first key is 2.53 for star A at
    // 2.3, and 1.87 for star B at 1.7.
    ribbon.width = {{0, 1.1f * scale}, {0.2, 0.7f * scale}, {1, 0.25f * scale}};
    ribbon.color = {{0, white}, {0.35, white.withAlpha(0.55f)}, {1, unseen}};

    auto& dust = shown(attachSparks(star, cyan), dustOrder);
    dust.material = stardust();
    // With a lifetime of about 6 seconds this keeps some 250 motes in the air for one star, and
    // the reflections double the total. Raising either number costs that much more drawing.
    dust.rate = 42;
    dust.shape = ParticleSystem::Shape::Disc;
    dust.radius = 0.3f;
    dust.startLifetime = 6;
    dust.lifetimeSpread = 0.5f;
    dust.startSpeed = 1.3f;
    dust.speedSpread = 1;
    dust.drag = 0.6f;
    dust.startSize = {0.14, 0.58};
    dust.alphaSpread = 0.6f;
    // The size swings down and up several times, so a mote seems to twinkle instead of shrinking
    // evenly.
    dust.sizeOverLife = {{0, 1}, {0.15, 0.6f}, {0.25, 1.1f}, {0.4, 0.55f}, {0.55, 0.95f}, {0.75, 0.45f}, {1, 0.5f}};
    dust.colorOverLife = {{0, unseen}, {0.02, white}, {0.5, white.withAlpha(0.7f)}, {1, unseen}};
}

void addShortTrail(Object& star) {
    // A puff is almost clear by itself, at an alpha of 0.025. The flame comes from their overlap,
    // as 70 a second living 0.8 seconds make about 56 at once.
    auto& flame = shown(attachSparks(star.addChild("ShortTrail"), cyan.withAlpha(0.025f)), dustOrder);
    flame.rate = 70;
    flame.startLifetime = 0.8f;
    flame.startSpeed = 0.6f;
    flame.startSize = {1.4, 2};
    flame.sizeOverLife = {{0, 1}, {1, 0.2f}};
}

void addSparks(Object& star) {
    auto& sparks = shown(attachSparks(star.addChild("Spark"), cyan, "stars/mote"), bodyOrder);
    // These move in the star's own space and ride along with it, instead of being left behind in
    // its wake.
    sparks.inWorldSpace = false;
    sparks.shape = ParticleSystem::Shape::Ring;
    sparks.radius = 0.6f;
    sparks.rate = 7;
    sparks.startLifetime = 1.5f;
    sparks.startSpeed = 1.4f;
    sparks.speedSpread = 0.6f;
    sparks.drag = 0.7f;
    sparks.startSize = {0.15, 0.34};

    auto& shards = shown(attachBurst(star.addChild("HitSpark"), cyan, 70), coreOrder);
    shards.shape = ParticleSystem::Shape::Disc;
    shards.radius = 0.3f;
    shards.startLifetime = 1.5f;
    shards.lifetimeSpread = shards.speedSpread = 0.7f;
    shards.startSpeed = 38;
    shards.drag = 2.6f;
    shards.acceleration = {0, 0, -9};
    shards.startSize = {0.3, 0.7};
    shards.stretch = 0.07f;
    // The second white key holds the shards at full strength for the first two fifths of their
    // life; without it they would fade from the start.
    shards.colorOverLife = {{0, white}, {0.4, white}, {1, unseen}};
}

void showMoods(Object& star, bool is2P) {
    // This is the rotation that addLayers put on the skeleton at a speed of 80, so the body must
    // be complete. Reflections do not come through here and keep the plain setting.
    auto& skeleton = star.child("StarSkeleton").get<SkeletonRotate>();
    skeleton.speedChangingAsExpression = true;
    skeleton.is2P = is2P;

    Object& core = star.child("StarCoreWhite");
    auto& tilting = core.add<CoreTilting>();
    tilting.is2P = is2P;
    tilting.rightRdr = addLayer(core, "Right", "stars/side_glow", 3, unseen, coreOrder);
    tilting.leftRdr = addLayer(core, "Left", "stars/side_glow", -3, unseen, coreOrder);
    // The left glow has a width of -3 to mirror its picture. Its height is taken from the right
    // glow, so that only left and right are swapped and the picture is not turned upside down.
    tilting.leftRdr->size.y = tilting.rightRdr->size.y;
}

void addPlayer(Object& root, std::string_view name, Vec3 at, float scale, int layer) {
    Object& star = addStarBody(root, name, at, scale).setTag("Player");
    star.layer = layer;
    star.add<SphereCollider>(0.7f).looksFor = allLayers;
    // The layer also decides whose star this is: starBLayer makes it the second player's.
    showMoods(star, layer == starBLayer);
}

/// Water draws a light out and blurs it, and lies behind whatever floats on it.
void addReflection(Object& root, std::string_view name, Vec3 starAt, float scale) {
    // The image is mirrored at z = 0: a star at {-40, 0, 60} gets its reflection at {-40, 0, -60}.
    Object& image = addStarBody(root, name, {starAt.x, 0, -starAt.z}, scale);
    image.child("Halo").setLocalScale({0.9, 1, 2});
    // The factor works on what the body was built with: the trail's tint alpha of 0.35 falls to
    // 0.105, and the cloud's 0.28 below to 0.084.
    image.get<TrailRenderer>().material.tintColor.a *= 0.3f;
    for (const char* crisp : {"Spark", "StarshapeLit", "Edge", "CloudTexture"})
        image.child(crisp).get<Renderer>().material.color.a *= 0.3f;
    // This reaches nested parts such as the beads too, and has to follow the building, which puts
    // the renderers in the characters' layer.
    for (const auto renderer : image.getAllInChildren<Renderer>()) renderer->sortingLayer = SortingLayer::Default;
}

}  // namespace

// addLayers must run before addRings, which fetches the white core by name to tie the beads to it.
Object& addStarBody(Object& parent, std::string_view name, Vec3 at, float scale) {
    Object& star = parent.addChild(name, at).setLocalScale(scale);
    addLayers(star);
    addRings(star);
    addLongTrail(star, scale);
    addShortTrail(star);
    addSparks(star);
    return star;
}

void addStars(Object& root, Vec3 aAt, Vec3 bAt) {
    addPlayer(root, "Char1", aAt, starAScale, starALayer);
    addPlayer(root, "Char2", bAt, starBScale, starBLayer);
    addReflection(root, "Char1_2", aAt, starAScale);
    addReflection(root, "Char2_2", bAt, starBScale);
}

Material stardust() { return {.picture = "stars/mote", .blend = Blend::Additive}; }

Material snowdust() { return {.picture = "stars/flake"}; }

Template energyParticle() {
    return {"EnergyParticle", [](Object& spark) {
                auto& thread = shown(spark.add<TrailRenderer>(), dustOrder);
                // An opacity of 1 is a tint alpha of 0.5, full strength once doubled. The grey is
                // then lifted from 0.6 to 0.8, so a spark's thread is brighter than a star's
                // trail.
                thread.material = threadOfLight(1);
                thread.material.color = {0.8, 0.8, 0.8};
                thread.time = 0.55f;
                thread.width = {{0, 0.9f}, {1, 0.3f}};

                auto& glitter = shown(attachSparks(spark, white, "stars/mote"), dustOrder);
                glitter.material.color = {0.6, 0.6, 0.6, 0.7};
                glitter.rate = 14;
                glitter.startLifetime = 0.5f;
                glitter.startSpeed = 0.8f;
                glitter.startSize = {0.3, 0.75};
                glitter.sizeOverLife = {{0, 1}, {1, 0.2f}};
                glitter.colorOverLife = {{0, white}, {1, unseen}};

                spark.add<EnergyParticle>();
            }};
}

}  // namespace lirrow
