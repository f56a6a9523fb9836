#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace lirrow {

/// The stars' layers, for contacts.
inline constexpr int starALayer = 8, starBLayer = 9;

/// What almost every component needs. Distances and rectangles lie in the play plane, x by z.
namespace Utility {

/// Each is empty in a scene that has none.
Ref<Object> GetATr();
Ref<Object> GetBTr();
Ref<Camera> cam();
Ref<Object> CamTr();

/// The screen's aspect ratio relative to that of 1136 by 640, as it was when first asked.
float widthRatioComparedToIphone5();

/// Moves a value toward the target at so much per second of game time, and never past it.
inline void Approach(float& origin, float target, float approachSpeed) {
    const float step = approachSpeed * Time::delta();
    origin = origin > target + step ? origin - step : origin < target - step ? origin + step : target;
}

/// Closes so much of the gap per second of game time.
template <class Value>
void LerpApproach(Value& origin, std::type_identity_t<Value> target, float lerpRate) {
    origin = lerp(origin, target, lerpRate * Time::delta());
}

/// The bounds may come in either order.
inline void LimitValue(float& val, float min, float max) { val = clamp(val, std::min(min, max), std::max(min, max)); }

inline float Distance2D(Vec3 a, Vec3 b) { return Vec2{a.x - b.x, a.z - b.z}.length(); }
inline float Distance2D(const Object& a, const Object& b) { return Distance2D(a.position(), b.position()); }

inline void SetAlphaTintColor(Material& mat, float alpha) { mat.tintColor.a = alpha; }
inline void SetAlpha(SpriteRenderer& rdr, float alpha) { rdr.color.a = alpha; }
inline void SetAlpha(Image& img, float alpha) { img.color.a = alpha; }
/// Particles and meshes fade by their material's tint.
inline void SetAlpha(Renderer& rdr, float alpha) { SetAlphaTintColor(rdr.material, alpha); }
template <class T>
void SetAlpha(Ref<T> target, float alpha) {
    SetAlpha(*target, alpha);
}

/// Strictly inside the rectangle round `rectTr`.
inline bool WithinRect(const Object& targetTr, const Object& rectTr, float width, float height) {
    return std::abs(targetTr.x() - rectTr.x()) < width / 2 && std::abs(targetTr.z() - rectTr.z()) < height / 2;
}

/// A modifier of 1.2 widens the screen by a fifth of its size on every side.
bool WithinScreen(Vec3 pos, float modifier);
bool RectWithinScreen(Vec3 pos, float width, float height, float modifier);

}  // namespace Utility
}  // namespace lirrow
