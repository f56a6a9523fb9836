#pragma once

#include "chapters/light/Delay.h"
#include "chapters/light/towers/StarPair.h"
#include "core/Utility.h"
#include "core/pair/CharacterManager.h"

/// What the snow chapter's components say again and again.
namespace lirrow::snow {

using STAGE = CharacterManager::STAGE;

inline bool inStage(STAGE stage) { return CharacterManager::gameStage == stage; }

inline Object& starA() { return Utility::GetATr(); }
inline Object& starB() { return Utility::GetBTr(); }

/// Depth counts in both.
inline bool isWithin(const Object& one, const Object& other, float range) {
    return distance(one.position(), other.position()) < range;
}
inline bool eitherStarWithin(const Object& place, float range) { return eitherIsNear(findStars(), place, range); }

/// Carries both stars up the screen, on top of their own flight.
inline void liftPair(float speed) {
    if (speed <= 0) return;
    for (Object* star : {&starA(), &starB()}) star->move(zAxis * speed * Time::delta());
}

constexpr bool strictlyBetween(float low, float value, float high) { return low < value && value < high; }

/// True in so many frames of a second, on average.
inline bool happens(float perSecond, Dice& dice) { return dice.value() < perSecond * Time::delta(); }

/// Unlike an approach, these two may end one step past their limit.
inline void riseTo(float& value, float limit, float perSecond = 1) {
    if (value < limit) value += perSecond * Time::delta();
}
inline void fallTo(float& value, float limit, float perSecond = 1) {
    if (value > limit) value -= perSecond * Time::delta();
}
/// Up to 1 while shown, otherwise down to 0.
inline void fade(float& alpha, bool shown, float perSecond) {
    shown ? riseTo(alpha, 1, perSecond) : fallTo(alpha, 0, perSecond);
}

/// Grows a turned sprite in its own plane.
inline void swell(Object& sprite, float perSecond) {
    sprite.setLocalScale(sprite.localScale() + Vec3{1, 1, 0} * perSecond * Time::delta());
}

}  // namespace lirrow::snow
