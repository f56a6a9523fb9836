#pragma once

#include "engine/scene/Template.h"
#include "scenes/kit/Kit.h"

namespace lirrow {
class StaticMeteor;
}

/// The pieces of the meteor scene.
namespace lirrow::meteors {

inline constexpr Color coldFire = rgb(0x6fd3f5), whiteGold = rgb(0xffe9b8), gold = rgb(0xffc46b);

Template crumble();
Template smallMeteor();
Template largeMeteor();
/// Behind the play plane, and harmless.
Template farMeteor();
Template asteroid();
StaticMeteor& makeAsteroid(Object& stone);
/// What a shattered asteroid throws out.
Template driftingCrumble();
/// Makes a meteor of the scene's own, which falls again and again.
void addSceneMeteor(Object& parent, Vec3 at, float scale);

/// Particles that wait to be played, and then all leave at once.
ParticleSystem& addBurst(Object& parent, std::string_view name, Picture picture, Color color, int count,
                         float lifetime);

void addDeepSpace(Object& root);
void addNebulae(Object& root);
void addRuins(Object& root);
/// The fall, the revival and the burn-out.
void addSetPieces(Object& root);

}  // namespace lirrow::meteors
