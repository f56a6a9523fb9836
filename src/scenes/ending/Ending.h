#pragma once

#include "scenes/World.h"
#include "scenes/kit/Kit.h"

namespace lirrow {
class SkipButton;
class SpeedLineParticleControl;
}  // namespace lirrow

/// The pieces of the ending scene, which the game, the title and the credits all show.
namespace lirrow::ending {

inline constexpr Vec3 top{world::centreX, 0, world::endTowerTop};
inline constexpr Color paleGold = rgb(0xffedc2), lampGold = rgb(0xffcf80);

/// What the scene's animations drive.
struct Cast {
    Ref<SpriteRenderer> centerStar;  ///< the tower's lights follow its alpha
    Ref<SpriteRenderer> galaxy;
    Ref<SpeedLineParticleControl> speedLines;
};

SpriteRenderer& addLight(Object& parent, std::string_view name, Picture picture, Vec3 at, float width, Color color);

/// The light that shines from the tower's top.
SpriteRenderer& addCenterStar(Object& root);
/// Tiers that grow downward from a spire, whose ring is at the object's place. Returns the spire.
Object& addStoreys(Object& tower, int tiers, SpriteRenderer& centerStar, bool wakesInPassing);
void addTower(Object& root, SpriteRenderer& centerStar, bool inGame);
/// A floating lantern with a mast to slide out.
Object& addBeacon(Object& parent, Vec3 at, float scale);
void addStation(Object& root);
void addClimbBeacons(Object& root);

/// Returns the galaxy.
SpriteRenderer& addHeavens(Object& root);
void addClouds(Object& root, bool inGame);
void addSkyStars(Object& root);
void addTitleStars(Object& root);

/// The sign for "skip" at the bottom right of the window, on a canvas of its own.
Object& addSkipSign(Object& parent);
/// That sign, showing only after some input.
SkipButton& addSkipButton(Object& root);

}  // namespace lirrow::ending
