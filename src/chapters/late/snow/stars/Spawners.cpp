/*
 * Sends snow stars into play from pools and moves one lone star by hand. Both generators count
 * down, roll the next wait, take a free star from their pool, place it relative to the camera or
 * star B, and only then choose whether it falls or rises. The lone star uses no pool and loops
 * between its starting height and a ceiling.
 */
#include "chapters/late/snow/stars/Spawners.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stars/SnowStarAI.h"
#include "core/flow/GameController.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {

using namespace snow;

namespace {

constexpr int poolSize = 50;

}  // namespace

void FallingStarGenerator::onStart() {
    PoolManager::instance().CreatePool(fallingStarPrefab, poolSize);
    timer = Random::play.between(durationMin, durationMax);
}

void FallingStarGenerator::onFrame() {
    const float above = Utility::CamTr()->z() - object().z();
    if (timer <= 0 && strictlyBetween(-object().localScale().z / 2, above, object().worldScale().z / 2)) Create();
    // The count goes on outside the box too, so a star may be due the moment the camera enters.
    timer -= Time::delta();
}

void FallingStarGenerator::Create() {
    Dice& dice = Random::play;
    // The next wait is rolled before the pool is checked, so an exhausted pool skips this turn
    // instead of being asked again in every frame.
    timer = dice.between(durationMin, durationMax);
    auto& pools = PoolManager::instance();
    if (!pools.HasDisablePoolObject(fallingStarPrefab)) return;
    const Object& camera = Utility::CamTr();
    const Vec3 at{camera.x() + static_cast<float>(dice.whole(-100, 100)),
                  isInBackground ? dice.whole(-150, -80) : dice.whole(-15, 15),
                  camera.z() + (isInBackground ? 500 : 300)};
    pools.ReuseObject(fallingStarPrefab, at)->get<SnowStarAI>().SetupFallingStar();
}

void RisingStarGenerator::onStart() {
    PoolManager::instance().CreatePool(RisingStarPrefab, poolSize);
    RespawnTimer = Random::play.between(8, 15);
}

void RisingStarGenerator::onFrame() {
    if (!SnowWind::SnowBlizzardFinished) return;
    // The wait shortens only in chapter V; elsewhere it is held.
    if (inStage(STAGE::V)) RespawnTimer -= Time::delta();
    if (RespawnTimer >= 0) return;
    RespawnTimer = Random::play.between(RespawnTimMin, RespawnTimMax);
    auto& pools = PoolManager::instance();
    if (!pools.HasDisablePoolObject(RisingStarPrefab)) return;
    const Vec3 at{object().x() + Random::play.between(-40, 40), 0, starB().z() - 300};
    pools.ReuseObject(RisingStarPrefab, at)->get<SnowStarAI>().SetupRisingStar();
}

void SnowLevelRisingStar::onFrame() {
    // It sways by the frame, so a pause would carry it off.
    if (GameController::isPause) return;
    object().move(xAxis * 0.25f * std::sin(Time::now()));
    object().setZ(object().z() < ceiling ? object().z() + risingSpeed * Time::delta() : originalZ);
    if (!isWithin(starA(), object(), range) || !isWithin(starB(), object(), range)) return;
    // The higher speed stays after the stars move away. The pair is pushed at half of it, 17.5.
    risingSpeed = carryingSpeed;
    liftPair(carryingSpeed / 2);
}

}  // namespace lirrow
