/*
 * Builds the objects that show the fall, the revival and the burn-out, and leaves the running of
 * them to the components it attaches. Groups that must keep to a star or the camera are made
 * through addEscort, and those that belong to certain stages carry a StageFade or a StageBurst.
 * Darkness sorts at 50 and the lights meant to shine over it at 60. Star A must exist before
 * addSetPieces runs, because the crown is hung directly on it.
 */
#include "chapters/late/meteors/EndingEnergyFlow.h"
#include "chapters/late/meteors/Revival.h"
#include "chapters/late/meteors/Staging.h"
#include "core/Utility.h"
#include "engine/render/LineRenderer.h"
#include "scenes/meteors/Meteors.h"

namespace lirrow::meteors {
namespace {

using LV6STAGE = CharacterManager::LV6STAGE;

/// The fall's darkness lies over the world and under the stars; their own light lies over that.
constexpr int darknessOrder = 50, lightOrder = 60;

// Additive and sorted at lightOrder, so what is made here stays visible over the mask and the
// veil.
SpriteRenderer& addLight(Object& parent, std::string_view name, Picture picture, float width, Color color) {
    return addSprite(parent, name, picture,
                     {.width = width, .color = color, .blend = Blend::Additive, .order = lightOrder});
}

// Turns about the y axis, which points along the view, so the picture wheels in its own plane. A
// negative speed turns it the other way, as for the shafts of the blaze.
RotatingXYZ& spin(Object& object, float speed) {
    auto& turning = object.add<RotatingXYZ>();
    turning.rotateAxis = RotatingXYZ::AXIS::Y;
    turning.speed = speed;
    return turning;
}

// The escort is a child of the parent and not of its leader, so it does not take on the leader's
// scale. The crown needs that scale, and is therefore a real child of star A.
Object& addEscort(Object& parent, std::string_view name, Ref<Object> leader) {
    Object& escort = parent.addChild(name);
    escort.add<Escort>(leader);
    return escort;
}

void addDarkness(Object& root) {
    Object& mask = addEscort(root, "DeathBlackMask", Utility::CamTr());
    attachSprite(mask, "common/white", {.width = 700, .color = rgb(0x020108), .order = darknessOrder});
    mask.add<DeathBlackMask>();
}

/// Its alpha is set from outside, so the colours carry the strength.
void addCoreGlow(Object& root) {
    Object& glow = root.addChild("EndingCoreGlow");
    addLight(glow, "Glow", "common/glow", 16, gold * 0.3f);
    // The inner rays turn at 9. The outer ones are given speed 0 because the lock below receives
    // both rotations, the outer as its own script and the inner as the one to follow.
    const Ref<RotatingXYZ> inner = spin(addLight(glow, "Rays", "meteors/rays", 15, gold * 0.4f).object(), 9);
    Object& flipped = glow.addChild("Flipped").setLocalEuler({0, 0, 180});
    auto& outer = addLight(flipped, "CounterRays", "meteors/rays", 10, whiteGold * 0.3f);
    auto& lock = glow.add<EndStarSphereParLockRotate>();
    lock.myScript = spin(outer.object(), 0);
    lock.toFollowScript = inner;
    glow.add<EndingCoreGlow>();
}

void addSparkSphere(Object& root) {
    auto& sparks = attachSparks(root.addChild("EndSphereSpark"), gold);
    sparks.order = lightOrder;
    // Emission starts switched off, so adding the sphere shows nothing by itself.
    sparks.emitting = false;
    sparks.shape = ParticleSystem::Shape::Sphere;
    sparks.radius = 0.7f;
    sparks.startSize = {0.05, 0.17};
    sparks.startLifetime = 1.8f;
    sparks.lifetimeSpread = 0.6f;
    sparks.startSpeed = 15;
    sparks.speedSpread = 0.7f;
    sparks.startVelocity = {0, 0, 24};
    sparks.drag = 1.1f;
    sparks.stretch = 0.03f;
    sparks.object().add<EndSpherSpark>();
}

/// While star A burns, it gilds the gas far behind it and throws long shafts across the view.
void addBlaze(Object& root) {
    Object& blaze = addEscort(root, "Blaze", Utility::GetATr());
    blaze.add<StageFade>(StageFade::Opacities{.revival = 1}, 0.7f);
    addLight(blaze, "Warmth", "common/glow", 150, rgb(0xffa050, 0.2f));
    spin(addLight(blaze, "Shafts", "meteors/rays", 96, gold.withAlpha(0.13f)).object(), -4);
    // Only the height is changed after the sprite is made, which flattens a glow 120 wide into a
    // streak 2.5 high.
    addLight(blaze, "Flare", "common/glow", 120, whiteGold.withAlpha(0.45f)).size.y = 2.5f;

    // On the star itself, so as to grow with it.
    Object& crown = Utility::GetATr()->addChild("Crown");
    crown.add<StageFade>(StageFade::Opacities{.revival = 1}, 2);
    addLight(crown, "Points", "meteors/blaze", 8.3f, whiteGold.withAlpha(0.85f));

    Object& gilding = root.addChild("Gilding");
    // Unlike the blaze, the gilding keeps a quarter of its strength through the burn-out.
    gilding.add<StageFade>(StageFade::Opacities{.revival = 1, .burnOut = 0.25f}, 0.15f);
    addBackdrop(
        gilding, "Gas", "meteors/nebula_white",
        {.depth = 210, .tileWidth = 560, .colorAt = {{0, rgb(0xffa23a, 0.2f)}}, .blend = Blend::Additive, .order = -5});
}

/// A flash, a ring that runs out over the whole view, and a spray of sparks.
void addShock(Object& root, LV6STAGE stage, float seconds, int sparkCount) {
    // All timing derives from the given seconds. With 2.4 the flash lasts 1.44, the ring 2.4 and
    // the spray up to about 6. Start speed and drag are both divided by the seconds, so their
    // ratio stays 110 / 2 = 55 and a slower shock throws its sparks about as far as a quick one.
    Object& shock = addEscort(root, "Shock", Utility::GetATr());
    shock.add<StageBurst>(stage);
    auto& flash = addBurst(shock, "Flash", "common/glow", whiteGold, 1, seconds * 0.6f);
    flash.startSize = 170;
    auto& ring = addBurst(shock, "Ring", "meteors/shock_ring", whiteGold.withAlpha(0.8f), 1, seconds);
    ring.startSize = 190;
    // The ring grows fast and then slows: of its full 190 it has 3.8 at birth, about 46 after a
    // tenth of its life and about 91 after a quarter.
    ring.sizeOverLife = {{0, 0.02f}, {0.1, 0.24f}, {0.25, 0.48f}, {0.55, 0.78f}, {1, 1}};
    auto& spray = addBurst(shock, "Spray", "common/glint", gold, sparkCount, seconds * 2.5f);
    spray.shape = ParticleSystem::Shape::Disc;
    spray.startSize = {0.5, 1.8};
    spray.startSpeed = 110 / seconds;
    spray.speedSpread = 0.9f;
    spray.drag = 2 / seconds;
    // Simulated in local space, the parts move along with the escort instead of staying where they
    // were born.
    for (ParticleSystem* part : {&flash, &ring, &spray}) {
        part->inWorldSpace = false;
        part->order = lightOrder;
    }
}

/// The trail and the sparks take star A's colour, doubled, so their own is dark and warm.
void makeFlow(Object& flow) {
    constexpr Color ember{0.62, 0.42, 0.22};
    // The head starts disabled and the sparks start without emitting, so a new flow shows neither
    // until they are switched on.
    addLight(flow, "Head", "ending/sky_star", 2.1f, whiteGold).setEnabled(false);
    auto& sparks = attachSparks(flow, ember);
    sparks.order = lightOrder;
    sparks.emitting = false;
    sparks.rate = 9;
    sparks.startSize = {0.2, 0.45};
    sparks.startSpeed = 1;
    auto& trail = flow.add<TrailRenderer>();
    trail.material = {.picture = "common/streak", .blend = Blend::Additive};
    trail.order = lightOrder;
    trail.time = 0.45f;
    trail.width = {{0, 0.42f}, {1, 0.1f}};
    trail.color = {{0, ember.withAlpha(0.3f)}, {1, ember.withAlpha(0)}};
    flow.add<EndingEnergyFlow>();
}

/// The sky holds its breath while star A's light passes over.
void addHush(Object& root) {
    Object& hush = addEscort(root, "Hush", Utility::CamTr());
    hush.add<StageFade>(StageFade::Opacities{.burnOut = 1}, 0.15f);
    addSprite(hush, "Veil", "common/white", {.width = 700, .color = rgb(0x04020e, 0.55f), .order = darknessOrder});
}

/// Star B gathers the light that it is given.
void addInheritance(Object& root) {
    Object& glow = addEscort(root, "Inheritance", Utility::GetBTr());
    glow.add<StageFade>(StageFade::Opacities{.burnOut = 1}, 0.04f);
    addLight(glow, "Glow", "common/glow", 70, gold.withAlpha(0.3f));
}

}  // namespace

void addSetPieces(Object& root) {
    addDarkness(root);
    addCoreGlow(root);
    addSparkSphere(root);
    addBlaze(root);
    addShock(root, LV6STAGE::REVIVE, 2.4f, 120);
    addShock(root, LV6STAGE::DEATH, 2, 260);
    // The manager gets a name and a maker function, so that each flow can be built when it is
    // needed; no flow exists after this line.
    root.addChild("EndEnergyFlows").add<EndEnergyFlowManager>().endFlowPrefab = {"EndingEnergyFlow", makeFlow};
    addHush(root);
    addInheritance(root);
}

}  // namespace lirrow::meteors
