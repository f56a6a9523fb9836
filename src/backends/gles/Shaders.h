#pragma once

namespace lirrow::shaders {

constexpr const char* header = "#version 300 es\nprecision highp float;\n";

constexpr const char* triangles = R"(
layout(location = 0) in vec3 place;
layout(location = 1) in vec3 vertexTexel;
layout(location = 2) in vec4 vertexInk;
out vec3 texel;
out vec4 ink;
void main() {
    // There is no depth buffer: z only clips what lies behind the eye.
    gl_Position = vec4(place.xy, place.z - 0.02, place.z);
    texel = vertexTexel;
    ink = vertexInk;
})";

/// The noise stays under half a step of eight bits, so that a clear pixel changes nothing. Only the gradients that
/// the vertices' colours make are dithered: pictures carry their own grain, and the same noise added again by each
/// of the many soft layers over a pixel would build up into a visible weave.
constexpr const char* dithering = R"(
in vec3 texel;
in vec4 ink;
out vec4 pixel;
void put(vec4 colour) {
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = colour * clamp(texel.z, 0.0, 1.0) + noise / 264.0;
})";

constexpr const char* undithered = R"(
in vec3 texel;
in vec4 ink;
out vec4 pixel;
void put(vec4 colour) { pixel = colour * clamp(texel.z, 0.0, 1.0); })";

constexpr const char* plain = "void main() { put(ink); }";

constexpr const char* textured = R"(
uniform sampler2D picture;
void main() { put(texture(picture, texel.xy) * ink); })";

constexpr const char* masked = R"(
uniform sampler2D picture, mask;
void main() {
    vec3 seen = texture(mask, gl_FragCoord.xy / vec2(textureSize(mask, 0))).rgb;
    put(texture(picture, texel.xy) * ink * (1.0 - max(seen.r, max(seen.g, seen.b))));
})";

/// One triangle that covers the target.
constexpr const char* cover = R"(
out vec2 at;
void main() {
    at = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fourTaps = R"(
uniform sampler2D picture;
uniform vec2 offset;
in vec2 at;
out vec4 pixel;
void main() {
    vec2 across = vec2(offset.x, -offset.y);
    pixel = 0.25 * (texture(picture, at - offset) + texture(picture, at - across) +
                    texture(picture, at + offset) + texture(picture, at + across));
})";

}  // namespace lirrow::shaders
