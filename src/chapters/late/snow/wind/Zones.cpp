/*
 * Ties gusts, slow zones and a checkpoint to the pair's height and to the end of the blizzard.
 * WindZoneTrigger only asks SnowLevelManager for gusts, while the other two wait for
 * SnowBlizzardFinished and then retire.
 */
#include "chapters/late/snow/wind/Zones.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/late/snow/stairs/Ladders.h"
#include "chapters/late/snow/wind/SnowLevelManager.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "core/flow/SlowModManager.h"
#include "engine/render/Screen.h"

namespace lirrow {

using namespace snow;

void WindZoneTrigger::onStart() {
    bottomZ = object().z() - object().localScale().z / 2;
    topZ = object().z() + object().localScale().z / 2;
}

void WindZoneTrigger::onFrame() {
    if (!strictlyBetween(bottomZ, starA().z(), topZ) || SnowWind::windSpeed <= leastWind) return;
    // The timer counts only while star A is inside the zone and the wind is strong enough. Once it
    // is out, a boost still holds the gust back.
    if (!hasRunOut(timer) || BoostLadderManager::boostTimer > 0) return;
    if (maxNumberOfBlow > 0) {
        SnowLevelManager::Blow(windDuration, SnowLevelManager::PRE_TIME_DEFUALT, /*blockable=*/true);
        --maxNumberOfBlow;
    }
    // The range grows by half after each draw: 5 to 10 s, then 7.5 to 15, then 11.25 to 22.5.
    timer = Random::play.between(intervalMin, intervalMax);
    intervalMin *= DDAMod;
    intervalMax *= DDAMod;
}

void WindZoneTrigger::onDrawOutlines() {
    Outlines::box(object().position(), {object().localScale().x, object().localScale().z}, white.withAlpha(0.3f));
}

void SnowSlowModTriggerManager::onStart() { childrenScripts = object().getAllInChildren<SlowModTrigger>(); }

void SnowSlowModTriggerManager::onFrame() {
    // Using the lower star means that a zone is released only when both are above its top.
    const float lowerStar = std::min(starA().z(), starB().z());
    for (const auto& zone : childrenScripts) {
        if (lowerStar > zone->object().z() + zone->object().localScale().z / 2) zone->upSpMod = 1;
    }
    if (SnowWind::SnowBlizzardFinished) object().destroy();
}

void QuietSnowCheckpointUnlock::onFrame() {
    if (!SnowWind::SnowBlizzardFinished) return;
    myCheckpointScript->isActivated = true;
    setEnabled(false);
}

}  // namespace lirrow
