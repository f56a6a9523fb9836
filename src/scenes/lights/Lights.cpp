/*
 * Assembles lights from sprites, particle systems and behaviours, mostly in a sleeping state:
 * pictures start with alpha 0 and sparks with emission off, but fully configured, so waking them
 * takes a single change. Link recipes are handed to a node's NodeLinks rather than run at once. A
 * charged star gets its body first and its kind afterwards, and dressAsFalling may then alter that
 * body, which it finds by the names of its children.
 */
#include "scenes/lights/Lights.h"

#include "chapters/light/network/Lines.h"
#include "chapters/light/network/NodeScenery.h"
#include "core/camera/CameraMarkers.h"
#include "core/pair/IntentionTarget.h"
#include "core/scenery/Turning.h"
#include "engine/render/LineRenderer.h"
#include "scenes/World.h"
#include "scenes/sound/SoundScenes.h"

namespace lirrow {
namespace {

constexpr Color unseen = white.withAlpha(0);

void drawLink(Object& link, float width, Color color) {
    link.addChild("bottom");
    link.addChild("top");
    auto& line = link.add<LineRenderer>();
    line.material = {.picture = "network/line", .blend = Blend::Additive, .color = color};
    line.startWidth = line.endWidth = width;
    // The link's real colour waits in the material, while the colours at both ends have alpha 0.
    // It therefore stays invisible until those are raised.
    line.startColor = line.endColor = unseen;
    line.order = -1;
    link.add<LineFadeIn>();
}

void buildThread(Object& link) { drawLink(link, 0.9f, rgb(0x3aa8e8, 0.42f)); }

void buildLine(Object& link) {
    drawLink(link, 1.4f, rgb(0x5fe6ff, 0.7f));
    link.add<LightStarEnergyFlow>().energyFlowTime = 7;
}

/// Sparks that wait to be switched on.
ParticleSystem& attachDormant(Object& object, Color color, float rate, float lifetime, Range size) {
    auto& sparks = attachSparks(object, color);
    sparks.emitting = false;
    sparks.rate = rate;
    sparks.startLifetime = lifetime;
    sparks.lifetimeSpread = 0.4f;
    sparks.startSize = size;
    return sparks;
}

void addTrails(Object& star, Color color) {
    // This trail sits on the star itself and the others on children, so that looking up the
    // particle system on the star yields this one, as dressAsFalling does.
    auto& trail = attachDormant(star, color, 45, 2.6f, {0.35, 0.9});
    trail.startSpeed = 0.7f;
    auto& shortTrail = attachDormant(star.addChild("ShortTrail"), color.withAlpha(0.5f), 90, 0.7f, 2);
    shortTrail.sizeOverLife = {{0, 1}, {1, 0.1}};
    auto& spark = attachDormant(star.addChild("Spark"), lerp(color, white, 0.5f), 9, 1.3f, {0.8, 1.7});
    spark.material.picture = "common/glint";
    spark.startSpeed = 4;
    spark.drag = 1.5f;
}

void addHeart(Object& star, Color color) {
    auto& sphere = attachDormant(star.addChild("Sphere_spark"), color, 40, 0.8f, {0.3, 0.7});
    sphere.shape = ParticleSystem::Shape::Ring;
    sphere.radius = 3.6f;
    // A negative speed draws the sparks inwards from the ring. At 4 for a lifetime of 0.8 they
    // cover 3.2 of the radius 3.6 and die just short of the centre.
    sphere.startSpeed = -4;
    sphere.inWorldSpace = false;

    auto& core = attachSparks(star.addChild("Core"), lerp(color, white, 0.12f).withAlpha(0.7f), "common/glint");
    core.rate = 3;
    core.startLifetime = 1.2f;
    core.startSize = {2.6, 3.8};
    core.inWorldSpace = false;
    core.prewarm = true;

    auto& circle = addSprite(star, "Circle", "network/ember", {.width = 13, .color = color, .blend = Blend::Additive});
    circle.material.color.a = 1.3f;
}

}  // namespace

LightStar& addLightNode(Object& parent, Vec3 at, float scale, Picture litMist) {
    // The mist's turn and flip come from the node's position, so they vary between nodes yet are
    // the same each time. A z of 101.5 has an odd floor and gives a half turn, an even floor
    // leaves it upright; an x of 2.4 wraps to 0.4 and is mirrored, 3.4 wraps to 1.4 and is not.
    Object& node = parent.addChild("LightStar", at).setTag(LightStar::tag).setLocalScale(scale);
    // The lit mist round a node is soft enough to be drawn at half size with the distance.
    addSprite(node, "Light_Back", litMist,
              {.width = 92,
               .color = unseen,
               .blend = Blend::Additive,
               .layer = SortingLayer::Background,
               .angle = 180 * std::floor(at.z),
               .mirrored = wrap(at.x, 2) < 1});
    addSprite(node, "Light_Front", "network/halo", {.width = 40, .color = unseen, .blend = Blend::Additive});
    auto& star =
        addSprite(node, "StarSprite", "network/star", {.width = 11, .color = unseen, .blend = Blend::Additive});
    star.object().add<Spinning>().speed = 9;
    // The only one of the node's sprites that can be seen at first.
    addSprite(node, "Asleep", "common/spark", {.width = 2.6f, .color = rgb(0x6a8cd8, 0.8f), .blend = Blend::Additive});

    auto& lure = node.add<IntentionTarget>();
    lure.myCondition = IntentionTarget::CONDITION::ONLY_GOING_UP;
    lure.range = 24;
    lure.time = 2;
    lure.speed = 13;  // no faster than the pair flies, or star B would tear away
    auto& light = node.add<LightStar>();
    auto& links = node.add<NodeLinks>();
    links.threadPrefab = {"NodeThread", buildThread};
    links.linePrefab = {"NodeLine", buildLine};
    return light;
}

Object& addChargedStarBody(Object& parent, Vec3 at, Color color) {
    Object& star = parent.addChild("FallenStar", at);
    addTrails(star, color);
    addHeart(star, color);
    addSoundContainer(star, "Container_Magic", "sounds/magic", 4);
    // The source is left disabled with playsOnEnable set, so the sound waits and enabling the
    // component is what starts it.
    auto& appearing = star.add<AudioSource>("sounds/symbol_star", 0.7f);
    appearing.playsOnEnable = true;
    appearing.setEnabled(false);
    return star;
}

void dressAsFalling(ChargedStar& star) {
    star.isFalling = true;
    star.object().get<ParticleSystem>().emitting = true;
    auto& tail = star.object().child("ShortTrail").get<ParticleSystem>();
    tail.emitting = true;
    // Half the rate but a longer life: about 72 sparks hang in the tail at once instead of 63, and
    // each lasts more than twice as long, which stretches the tail.
    tail.rate = 45;
    tail.startLifetime = 1.6f;
    auto& body = star.object().child("Circle").get<SpriteRenderer>();
    body.setPicture("network/thorns");
    body.material.color.a = 3.2f;  // a falling star stays dim, and must still be seen coming
    body.object().add<Spinning>().speed = 70;
}

CheckPointNew& addCheckPoint(Object& parent, std::string_view name, float z) {
    return parent.addChild(name, {world::centreX, 0, z}).add<CheckPointNew>();
}

Object& addCameraAttractor(Object& parent, float radius, float power) {
    // The radius is stored as the spot's local scale, not in the component, so rescaling the spot
    // changes its reach. The spot is returned so that callers can add behaviours to it.
    Object& spot = parent.addChild("CameraAttractor").setTag(CameraAttractor::tag).setLocalScale(radius);
    spot.add<CameraAttractor>().powerMax = power;
    return spot;
}

}  // namespace lirrow
