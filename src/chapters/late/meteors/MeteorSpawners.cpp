/*
 * Decides when and where meteors and crumbles appear, and leaves their flight to MeteorMovement.
 * Salvos draw on the pools that are filled at the start, while aimed meteors and the crumbles of
 * ruins are copied from their templates. Each spawner counts down a timer of its own and sets up
 * the new meteor right after making it, because FallSetup reads those settings when the fall
 * begins.
 */
#include "chapters/late/meteors/MeteorSpawners.h"

#include "chapters/late/meteors/MeteorMovement.h"
#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "engine/render/Screen.h"
#include "engine/system/Application.h"

namespace lirrow {

void MeteorPoolInitialization::onStart() {
    PoolManager& pools = PoolManager::instance();
    pools.CreatePool(crumblePrefab, 80);
    pools.CreatePool(smallPrefab, 80);
    pools.CreatePool(largePrefab, 30);
}

void MeteorGenerator::onStart() {
    // A mismatch only warns: CreateMeteor stops at the shortest of the three arrays, so the
    // templates beyond it never drop.
    if (meteorCountMin.size() != meteorPrefab.size() || meteorCountMax.size() != meteorPrefab.size()) {
        Log::warning("Meteor Generator's public arrays must be equally long!");
    }
    timer = Random::play.between(durationMin, durationMax);
}

void MeteorGenerator::onFrame() {
    const float above = Utility::CamTr()->z() - object().z();
    if (above > -object().localScale().z / 2 && above < object().worldScale().z / 2) CreateMeteor();
    // The timer also runs outside the band, so a salvo may be waiting when the camera enters.
    timer -= Time::delta();
}

void MeteorGenerator::CreateMeteor() {
    if (timer > 0) return;
    // Lean and shift are drawn once and shared by the whole salvo; drop adds the scatter of each
    // stone.
    const float lean = Random::play.between(-directionOffSetMax, directionOffSetMax);
    const float shift = Random::play.between(-salvoShiftMax, salvoShiftMax);
    // For two players the default pause of 1 to 10 seconds becomes 0.5 to 5.
    timer = Random::play.between(durationMin, durationMax) / (CharacterManager::twoPlayerMod ? 2 : 1);

    const std::size_t kinds = std::min({meteorPrefab.size(), meteorCountMin.size(), meteorCountMax.size()});
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        for (int left = Random::play.whole(meteorCountMin[kind], meteorCountMax[kind]); left > 0; --left) {
            drop(meteorPrefab[kind], shift, lean);
        }
    }
}

void MeteorGenerator::drop(const Template& prefab, float shift, float lean) const {
    PoolManager& pools = PoolManager::instance();
    // With no disabled object left the stone is skipped, so a salvo can come out thinner than its
    // counts.
    if (!pools.HasDisablePoolObject(prefab)) {
        if (Application::isMacEditor()) Log::info("Not enough disable " + prefab.name());
        return;
    }
    const Vec3 camera = Utility::CamTr()->position();
    const float x = camera.x + shift + Random::play.between(-originOffSetMax, originOffSetMax);
    pools.ReuseObject(prefab, {x, object().y(), camera.z + triggerHeight})->get<MeteorMovement>().launch(lean, speed);
}

void MeteorGenerator::onDrawOutlines() {
    const Vec3 band = object().localScale();
    Outlines::box(object().position(), {band.x, band.z}, {0, 1, 1, 0.3});
}

void AimedMeteors::onStart() { ungrownScale = Utility::GetATr()->localScale().x; }

void AimedMeteors::onFrame() {
    const float z = Utility::GetBTr()->z();
    const bool isDue = CharacterManager::Lv6Stage == CharacterManager::LV6STAGE::REVIVE && z > object().z() &&
                       z < Stone::bTrBreakingPosZ() && Utility::GetATr()->localScale().x <= ungrownScale;
    // The timer stands still while star B is hit or the other conditions fail, and then goes on
    // from where it was.
    if (!isDue || CharacterManager::isHit[CharacterManager::b]) return;
    timer -= Time::delta();
    if (timer > 0) return;
    timer = pause;
    aim();
}

void AimedMeteors::aim() const {
    // The lean points toward star A's side, so the meteor comes from the side away from it.
    const float lean = std::copysign(slant, Utility::GetATr()->x() - Utility::GetBTr()->x());
    const Vec3 starVelocity{CharacterManager::xSpeed[CharacterManager::b], 0,
                            CharacterManager::upSpeed[CharacterManager::b]};
    // Stepping back along the relative velocity makes both arrive together after flightTime. The
    // meteor flies at about {37.4, 0, -25}; if star B rises at 10, it starts about 60 to the side
    // and 56 above, and in 1.6 seconds falls 40 while the star climbs 16.
    const Vec3 closing = Vec3{lean, 0, -1}.normalized() * speed - starVelocity;
    auto& meteor = meteorPrefab.copy(Utility::GetBTr()->position() - closing * flightTime).get<MeteorMovement>();
    meteor.launch(lean, speed);
    // A random lean or speed would spoil the meeting point just worked out.
    meteor.fallingDirectionRandomRange = meteor.fallingSpeedSetRandomMod = 0;
}

void BuildingCrumbles::onFrame() {
    const bool isNear = std::abs(Utility::CamTr()->z() - object().z()) < startFallRange;
    if (isNear && CharacterManager::gameStage >= CharacterManager::STAGE::VI) CreateCrumble();
}

void BuildingCrumbles::CreateCrumble() {
    if (timer >= 0) {
        timer -= Time::delta();
        return;
    }
    // With the defaults the pause lies between 1 and 9 seconds, counted only while the camera is
    // near.
    timer = createTime * Random::play.between(1 - randomRangePercent, 1 + randomRangePercent);
    const Vec3 at = Stone::scatteredAround(object().position(), createOffSet);
    // Without launch, the crumble keeps the lean and speed of its template.
    crumbleTr.copy(at, {}).get<MeteorMovement>().autoRespawn = false;
}

}  // namespace lirrow
