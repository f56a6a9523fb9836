/*
 * Sends stars up one by one in stage IV, each easing toward a moving point on its own flattened
 * orbit round star A. Draws made at creation fix the orbit. Stage V, or passing the "StageIV-V"
 * mark, puts a star out: it dims, its trail stops and it is destroyed later.
 */
#include "chapters/late/speeding/SpeedingStars.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {
namespace {

using STAGE = CharacterManager::STAGE;

}  // namespace

void SpeedingStar::onCreate() {
    aTr = Utility::GetATr();
    stageVmark = getObject("StageIV-V");
    myRdrs = object().getAllInChildren<SpriteRenderer>();

    Dice& dice = Random::looks;
    r = dice.whole(150, 200);
    theta = dice.between(0, 2 * pi);
    phi = dice.between(0, 2 * pi);
    spTheta = dice.between(0.5f, 2) * 0.1f;
    spPhi = dice.whole(-1, 1) * 0.2f;
}

void SpeedingStar::onFrame() {
    if (CharacterManager::gameStage == STAGE::IV) orbit();
    if (CharacterManager::gameStage == STAGE::V || object().z() > stageVmark->z()) fade();
}

// Halving y and taking `depth` off keeps the orbit behind star A: at the widest `r`, 200, y runs
// from -225 to -25.
void SpeedingStar::orbit() {
    constexpr float depth = 125;
    theta += spTheta * Time::delta();
    phi += spPhi * Time::delta();
    const float across = r * std::sin(theta);
    targetOffSet = {across * std::cos(phi), 0.5f * across * std::sin(phi) - depth, r * std::cos(theta)};
    object().setPosition(lerp(object().position(), aTr->position() + targetOffSet, Time::delta()));
}

void SpeedingStar::fade() {
    constexpr float fadeSpeed = 5;
    for (const auto sprite : myRdrs) sprite->color.a -= fadeSpeed * Time::delta();
    // Later frames go on dimming the sprites, but the trail is stopped and the destruction started
    // only once.
    if (std::exchange(isDead, true)) return;
    object().child("BlueTrail").get<ParticleSystem>().emitting = false;
    start(DestorySelf());
}

Routine SpeedingStar::DestorySelf() {
    co_await seconds(5);
    object().destroy();
}

// The wait runs down only in stage IV. `timer` starts at 0, so the first star comes without a
// wait.
void SpeedingStarGenerator::onFrame() {
    if (CharacterManager::gameStage != STAGE::IV || countMax <= 0) return;
    if (timer > 0) {
        timer -= Time::delta();
        return;
    }
    prefabTr.copy(object().position() + Vec3{Random::looks.whole(-100, 100), -100, 0}, {});
    timer = Random::looks.between(0, 2);
    --countMax;
}

}  // namespace lirrow
