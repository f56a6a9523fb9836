/*
 * Makes the stones of the meteor scene, both as templates to be spawned later and as objects
 * placed directly. Shared helpers add the looks, the fire and the break-up effects, and each kind
 * of stone then adds its own movement component and settings. A full meteor carries templates for
 * its crumbles, dust and shreds, while far meteors and crumbles get neither these nor a collider.
 */
#include "chapters/late/meteors/Asteroids.h"
#include "chapters/late/meteors/MeteorMovement.h"
#include "chapters/late/meteors/RandomSprite.h"
#include "chapters/late/meteors/Staging.h"
#include "engine/physics/Collider.h"
#include "scenes/meteors/Meteors.h"

namespace lirrow::meteors {
namespace {

// The collider is 2.8 across against a picture 4.2 wide, so a near miss at the ragged edge of the
// stone does not count as a hit.
constexpr float stoneWidth = 4.2f, stoneRadius = 1.4f;

/// The looks to pick from, as "meteors/<kind>_1" and so on.
void addLooks(Object& stone, std::string_view kind, int count, const SpriteLook& look, float spin) {
    // Every look starts disabled, and RandomSprite is added once they are all in place. A kind
    // needs pictures numbered from 1 to count without gaps: "rock" with 6 asks for meteors/rock_1
    // to meteors/rock_6.
    Object& container = stone.addChild("SpriteContainer");
    for (int number = 1; number <= count; ++number) {
        addSprite(container, "Look", format("meteors/{}_{}", kind, number), look).setEnabled(false);
    }
    container.add<RandomSprite>();
    container.add<MeteorSpriteRotate>().speedRange = spin;
}

/// Stone that star A breaks goes up in that star's gold.
Template dust() {
    return {"Dust", [](Object& puff) {
                auto& cloud = addBurst(puff, "Cloud", "meteors/wisp_1", gold.withAlpha(0.55f), 4, 1.6f);
                cloud.inWorldSpace = false;
                cloud.startSize = {14, 22};
                cloud.startAngle = {0, 360};
                cloud.startSpeed = 9;
                cloud.drag = 2;
                cloud.sizeOverLife = {{0, 0.4f}, {0.2, 1}, {1, 1.6f}};
                puff.add<DustParticle>();
            }};
}

// The embers are quick but strongly braked, so they burst outward and then hang. Local space keeps
// them with the puff.
Template shreds() {
    return {"Shreds", [](Object& puff) {
                auto& embers = addBurst(puff, "Embers", "common/spark", whiteGold, 34, 1.5f);
                embers.inWorldSpace = false;
                embers.startSize = {0.7, 1.7};
                embers.startSpeed = 62;
                embers.speedSpread = 0.8f;
                embers.drag = 1.8f;
                embers.stretch = 0.07f;
                puff.add<DustParticle>();
            }};
}

/// A falling meteor looks along its way, so whatever it trails lies toward its -z.
void addFire(Object& meteor, float width, float rate, Color color, SortingLayer layer) {
    // A rate of 0, as for crumbles and far meteors, sets no steady stream of sparks and leaves the
    // flame sprites to do the work.
    auto& trail = attachSparks(meteor.addChild("ParticleTrail"), color);
    trail.sortingLayer = layer;
    trail.order = -1;
    trail.shape = ParticleSystem::Shape::Sphere;
    trail.radius = width * 0.4f;
    trail.rate = rate;
    trail.startLifetime = 1.3f;
    trail.startSize = {0.25, 0.6};
    trail.startSpeed = 1;

    Object& flame = meteor.addChild("Flame");
    // The pivot lies about a tenth of the way up the picture and the half turn goes round it, so
    // nearly the whole tail hangs behind the stone.
    const SpriteLook tail{.width = width * 1.6f,
                          .color = color,
                          .blend = Blend::Additive,
                          .layer = layer,
                          .order = -1,
                          .angle = 180,
                          .pivot = {0.5, 0.105}};
    addSprite(flame, "Tail", "meteors/tail", tail);
    // withAlpha replaces the alpha, so the colour's own is multiplied in by hand. For a crumble,
    // whose fire has alpha 0.6, the glow gets 0.36.
    addSprite(flame, "Glow", "common/glow",
              {.width = width * 5,
               .color = color.withAlpha(0.6f * color.a),
               .blend = Blend::Additive,
               .layer = layer,
               .order = -1});
    flame.add<MeteorFlame>(trail);
}

// Returns the movement so that a caller can adjust it after the common setup, as largeMeteor and
// addSceneMeteor do.
MeteorMovement& makeMeteor(Object& meteor) {
    addLooks(meteor, "rock", 6, {.width = stoneWidth}, 80);
    addFire(meteor, stoneWidth, 14, coldFire, SortingLayer::Default);
    meteor.add<SphereCollider>(stoneRadius);
    auto& fall = meteor.add<MeteorMovement>();
    fall.crumbleTr = crumble();
    fall.destroyDustParTr = dust();
    fall.breakdownShredTr = shreds();
    fall.deathRange = 110;
    return fall;
}

// Without a collider nothing can strike it. The movement keeps its default templates and ranges,
// since a stone behind the play plane has nothing to break against.
MeteorMovement& makeFarMeteor(Object& meteor) {
    addLooks(meteor, "rock", 3, {.width = stoneWidth, .color = rgb(0x9a8fd0), .layer = SortingLayer::Midground}, 80);
    addFire(meteor, stoneWidth, 0, rgb(0x6f8ff0, 0.6f), SortingLayer::Midground);
    return meteor.add<MeteorMovement>();
}

}  // namespace

// A single particle gets no spread of lifetime, so a lone flash or ring lasts exactly as long as
// asked, while the members of a larger burst die at different times. The colours fade in over the
// first 3 percent of life, which softens the pop.
ParticleSystem& addBurst(Object& parent, std::string_view name, Picture picture, Color color, int count,
                         float lifetime) {
    auto& burst = attachBurst(parent.addChild(name), color, count, picture);
    burst.duration = 0.1f;
    burst.startLifetime = lifetime;
    burst.lifetimeSpread = count > 1 ? 0.5f : 0;
    burst.colorOverLife = {
        {0, white.withAlpha(0)}, {0.03, white}, {0.4, white.withAlpha(0.6f)}, {1, white.withAlpha(0)}};
    return burst;
}

// Sets no crumble template of its own, so the chain that starts in makeMeteor ends here and
// crumbles do not shed further crumbles.
Template crumble() {
    return {"Crumble", [](Object& stone) {
                addLooks(stone, "shard", 3, {.width = 0.8f}, 240);
                addFire(stone, 0.6f, 0, coldFire.withAlpha(0.6f), SortingLayer::Default);
                auto& fall = stone.add<MeteorMovement>();
                fall.isCrumble = true;
                fall.fallingDirectionRandomRange = 0.7f;
                fall.fallingSpeedSetRandomMod = 0.5f;
                fall.deathRange = 80;
            }};
}

Template smallMeteor() { return {"SmallMeteor", makeMeteor, {}, Vec3::all(0.65f)}; }

Template largeMeteor() {
    return {"LargeMeteor", [](Object& meteor) { makeMeteor(meteor).isLargeMeteor = true; }, {}, Vec3::all(1.6f)};
}

Template farMeteor() { return {"FarMeteor", makeFarMeteor, {}, Vec3::all(0.8f)}; }

// The sign of y picks the kind: below 0 the meteor lies behind the play plane and is made
// harmless. Speed also grows with distance behind, so y = -60 gives 14 + 10 = 24 and y = 0 gives
// 14. It reaches 0 at y = 84, so keep y well under that. The half turn about y points the meteor's
// own z axis down the scene.
void addSceneMeteor(Object& parent, Vec3 at, float scale) {
    Object& meteor = parent.addChild("Meteor", at).setLocalScale(scale).setLocalEuler({0, 180, 0});
    auto& fall = at.y < 0 ? makeFarMeteor(meteor) : makeMeteor(meteor);
    fall.isLargeMeteor = scale > 1.2f;
    fall.triggerheight = 75;
    fall.fallOutHeight = 100;
    fall.fallingSpeedSet = 14 - at.y / 6;
    fall.fallingDirectionOffSet = -0.3f;
}

Template asteroid() { return {"Asteroid", makeAsteroid}; }

// Cubing the random value makes big stones rare. A value of 0.5 gives a scale of about 0.64, and
// only values near 1 come close to the largest, 1.6.
StaticMeteor& makeAsteroid(Object& stone) {
    const float size = Random::play.value();
    stone.setLocalScale(0.5f + 1.1f * size * size * size);
    addLooks(stone, "rock", 6, {.width = stoneWidth}, 25);
    stone.add<SphereCollider>(stoneRadius);
    auto& rest = stone.add<StaticMeteor>();
    rest.destroyDustParTr = dust();
    rest.breakdownParTr = shreds();
    return rest;
}

// addLooks must come first, because it creates the RandomSprite that is looked up straight after
// it.
Template driftingCrumble() {
    return {"DriftingCrumble", [](Object& stone) {
                addLooks(stone, "shard", 3, {.width = 1.2f}, 240);
                stone.getInChildren<RandomSprite>().alpha = 1;  // or it would still be appearing, and not fade
                stone.add<staticCrumbleMove>();
            }};
}

}  // namespace lirrow::meteors
