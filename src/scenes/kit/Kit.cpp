/*
 * Builders that put together scenery objects from components. Each one takes a parent or an
 * object, adds what it needs, fills it from the look or arguments, and most return the new
 * component so that the caller can go on setting it. The sprite builders differ only in how the
 * object is turned, and meet in `dress`; sprites and backdrop tiles share `sizeOf`.
 */
#include "scenes/kit/Kit.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"

namespace lirrow {
namespace {

// Zero means "not given". A 400 by 200 picture with width 100 becomes 100 by 50, and with height
// 100 it becomes 200 by 100. With both given the picture's proportions are ignored, with neither
// the width is 1, and an empty picture counts as square.
Vec2 sizeOf(Picture picture, float width, float height) {
    if (width != 0 && height != 0) return {width, height};
    const Vec2 pixels = picture ? picture.size() : Vec2{1, 1};
    return pixels * (height != 0 ? height / pixels.y : (width != 0 ? width : 1) / pixels.x);
}

SpriteRenderer& dress(Object& object, Picture picture, const SpriteLook& look, SpriteRenderer::Plane plane) {
    auto& sprite = object.add<SpriteRenderer>();
    sprite.setPicture(picture);
    sprite.material.blend = look.blend;
    sprite.size = sizeOf(picture, look.width, look.height);
    // Mirroring is a negative width, so code that reads `size.x` later must expect either sign.
    if (look.mirrored) sprite.size.x = -sprite.size.x;
    sprite.color = look.color;
    sprite.sortingLayer = look.layer;
    sprite.order = look.order;
    sprite.pivot = look.pivot;
    sprite.plane = plane;
    return sprite;
}

}  // namespace

SpriteRenderer& addSprite(Object& parent, std::string_view name, Picture picture, const SpriteLook& look) {
    Object& object = parent.addChild(name, look.at).setLocalEuler({0, look.angle, 0});
    return dress(object, picture, look, SpriteRenderer::Plane::XZ);
}

SpriteRenderer& addTurnedSprite(Object& parent, std::string_view name, Picture picture, const SpriteLook& look) {
    Object& object = parent.addChild(name, look.at).setLocalEuler(facingPlay + yAxis * look.angle);
    return dress(object, picture, look, SpriteRenderer::Plane::XY);
}

SpriteRenderer& attachSprite(Object& object, Picture picture, const SpriteLook& look) {
    // Compares how far the object's z and y axes point along the world's y. Unturned, `up` wins
    // and the sprite lies in XZ; turned by `facingPlay`, `forward` wins and it lies in XY. This is
    // decided once, so turn the object before the call.
    const bool turned = std::abs(object.forward().y) > std::abs(object.up().y);
    return dress(object, picture, look, turned ? SpriteRenderer::Plane::XY : SpriteRenderer::Plane::XZ);
}

SpriteRenderer& addGlow(Object& parent, std::string_view name, float width, Color color, Vec3 at) {
    return attachSprite(parent.addChild(name, at), "common/glow",
                        {.width = width, .color = color, .blend = Blend::Additive});
}

ParticleSystem& attachSparks(Object& object, Color color, Picture picture) {
    auto& sparks = object.add<ParticleSystem>();
    sparks.material.picture = picture;
    sparks.material.blend = Blend::Additive;
    sparks.startColor = color;
    // Alpha peaks at 15% of a dot's life, 0.9 seconds into a life of 6. The stops are white, so
    // the hue comes from `startColor`.
    sparks.colorOverLife = {{0, white.withAlpha(0)}, {0.15, white}, {1, white.withAlpha(0)}};
    return sparks;
}

ParticleSystem& attachBurst(Object& object, Color color, int count, Picture picture) {
    auto& burst = attachSparks(object, color, picture);
    burst.playsOnEnable = burst.loops = false;
    burst.rate = 0;
    burst.bursts = {{0, count}};
    return burst;
}

AudioSource& addSound(Object& parent, std::string_view name, Clip clip, float volume) {
    return parent.addChild(name).add<AudioSource>(clip, volume);
}

Object& addCamera(Object& parent, Vec3 at) {
    Object& camera = parent.addChild("Main Camera", at).setTag(Camera::mainTag).setLocalEuler(facingPlay);
    camera.add<Camera>().backgroundScale = 0.5f;
    return camera;
}

void addSky(Object& parent, std::vector<SkyColors::Key> keys) {
    parent.addChild("SkyColors").add<SkyColors>().keys = std::move(keys);
}

SkyColors::Key skyAt(float z, std::uint32_t low, std::uint32_t middle, std::uint32_t high, float middleAt) {
    return {z, {{0, rgb(low)}, {middleAt, rgb(middle)}, {1, rgb(high)}}};
}

Backdrop& addBackdrop(Object& parent, std::string_view name, Picture tile, const BackdropLook& look) {
    Object& object = parent.addChild(name, {0, -look.depth, look.bandFoot.value_or(0)});
    auto& renderer = object.add<MeshRenderer>();
    renderer.material.picture = tile;
    renderer.material.blend = look.blend;
    renderer.sortingLayer = look.layer;
    renderer.order = look.order;

    auto& backdrop = object.add<Backdrop>();
    // `tileWidth` starts at 200, so giving only `tileHeight` fixes both sides; set `tileWidth` to
    // 0 to let it follow the picture.
    backdrop.tileSize = sizeOf(tile, look.tileWidth, look.tileHeight);
    // Tests for presence, not value, so a band may stand at z 0.
    backdrop.isBand = look.bandFoot.has_value();
    backdrop.drift = look.drift;
    backdrop.colorAt = look.colorAt;
    return backdrop;
}

Gradient shownBetween(float from, float to, float fade, Color color) {
    return Gradient::eased(
        {{from - fade, color.withAlpha(0)}, {from, color}, {to, color}, {to + fade, color.withAlpha(0)}});
}

void breathe(Object& object, float period, float most, float least, std::function<void(float)> apply) {
    // The first and last keys are equal, so the loop closes without a jump. `least` is a share of
    // `most`: 0.8 and 0.5 swing between 0.8 and 0.4. `apply` is kept after this call, so whatever
    // it captures must live as long.
    auto& state = object.add<Animator>().addState("Breathe", period);
    state.loops = true;
    state.track(Curve::eased({{0, most}, {period / 2, most * least}, {period, most}}), std::move(apply));
}

}  // namespace lirrow
