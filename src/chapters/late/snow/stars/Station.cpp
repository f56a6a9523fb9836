/*
 * Drives the lights of the stations: a crystal that fades in and out with the shared ShineTime,
 * and a lamp that runs one swell per request.
 */
#include "chapters/late/snow/stars/Station.h"

#include "chapters/late/snow/Idioms.h"
#include "core/shared_state/SnowWind.h"

namespace lirrow {

using namespace snow;

void SnowStationManager::onStart() {
    crystal = object().child("top_crystal").get<SpriteRenderer>();
    const Color hidden = object().child("B_light").get<SpriteRenderer>().color.withAlpha(0);
    for (const char* cover : {"B_light", "Stationcover"}) object().child(cover).get<SpriteRenderer>().color = hidden;
}

void SnowStationManager::onFrame() {
    // Past the target, or after the blizzard, the time is no longer used up, so a crystal that is
    // shining stays lit.
    if (StationEnergy <= TargetNumber && !SnowWind::SnowBlizzardFinished) fallTo(ShineTime, 0);
    crystal->color.a = CrystalAlpha;
    fade(CrystalAlpha, ShineTime > 0, 1);
}

void IcePillarStationShine::onFrame() {
    object().get<SpriteRenderer>().color.a = alpha;
    if (!StationShine) return;
    if (alpha >= 1) ShineDone = true;
    // From 0 the light takes one second to swell and two to die away.
    alpha += (ShineDone ? -0.5f : 1) * Time::delta();
    if (ShineDone && alpha <= 0) StationShine = ShineDone = false;
}

}  // namespace lirrow
