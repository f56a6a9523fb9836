/*
 * Drives the brightness and width of the pillars and the lights near them from the pair's height,
 * the stage and the blizzard's end. Each component polls its own condition every frame and keeps
 * its own alpha, so none depends on another here. Checkpoint heights are read by name once at the
 * start, and the delays begin only when their condition holds.
 */
#include "chapters/late/snow/pillars/PillarLights.h"

#include "chapters/late/snow/Idioms.h"
#include "chapters/light/city/Finish.h"
#include "core/shared_state/SnowWind.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

using namespace snow;

void SnowPillarBottomLight::onStart() {
    myRdr = object().get<SpriteRenderer>();
    myAlpha = myRdr->color.a;
    RandomAlpha = Random::looks.in(restingAlpha);
}

void SnowPillarBottomLight::onFrame() {
    myRdr->color.a = myAlpha;
    // Any height above the pillar's foot counts too, not just the 200 below it. While such a light
    // exists, the flare is renewed and the resting level drawn afresh each frame.
    if (const auto light = findObject("shootinglight(Clone)"); light && light->z() >= object().z() - reach) {
        DoShine = true;
        RandomAlpha = Random::looks.in(restingAlpha);
    }
    if (DoShine) {
        if (myAlpha >= 1) {
            DoShine = false;
            ShineDone = true;
        }
        riseTo(myAlpha, 1);
    }
    if (ShineDone) {
        ShineDone = myAlpha > RandomAlpha;
        // The light sinks at half the speed of its rise: from 1 to a resting level of 0.6 takes
        // 0.8 seconds.
        fallTo(myAlpha, RandomAlpha, 0.5f);
    }
}

void SnowLevelPillarManager::onStart() {
    myCheckpoint2Z = getObject("CheckPoint_2").z();
    myCheckpoint3Z = getObject("CheckPoint_3").z();
    OriginScale = object().localScale();
}

void SnowLevelPillarManager::onFrame() {
    if (starA().z() <= myCheckpoint2Z) return;
    const float myRatio = (starA().z() - myCheckpoint2Z) / (myCheckpoint3Z - myCheckpoint2Z);
    // Width is 1 at the second checkpoint, about 0.89 halfway and 0.80 at the third, and it goes
    // on shrinking above that.
    const float share = 1 / (1 + thinning * myRatio);
    // Scaling the stored original, not the current scale, keeps the thinning from compounding
    // frame by frame.
    object().setLocalScale(scaled(OriginScale, {share, share, 1}));
}

void Level5FinishedLightUp::onStart() { mycheckpoint3 = getObject("CheckPoint_3").z(); }

void Level5FinishedLightUp::onFrame() {
    const bool finished = SnowWind::SnowBlizzardFinished || starB().z() > mycheckpoint3;
    // Either sign of the end will do, and the delay is not consulted before one of them appears.
    if (finished && hasRunOut(delay)) Utility::Approach(alpha, alphaMax, alphaSp);
    object().get<SpriteRenderer>().color.a = alpha;
}

void Lv5FinishedEmit::onStart() {
    object().get<ParticleSystem>().emitting = false;
    mycheckpoint3 = getObject("CheckPoint_3").z();
}

void Lv5FinishedEmit::onFrame() {
    if (starB().z() <= mycheckpoint3 || !hasRunOut(delay)) return;
    object().get<ParticleSystem>().emitting = true;
    setEnabled(false);
}

void Lv5StationLightUp::onFrame() {
    // A fullbrightTime of 4 gives a rise of 0.25 a second.
    if (inStage(STAGE::VI) && hasRunOut(delay)) riseTo(alpha, 1, 1 / fullbrightTime);
    object().get<SpriteRenderer>().color.a = alpha;
}

void PillarFade::onFrame() {
    if (!isOff && inStage(STAGE::V)) {
        isOff = true;
        // The light-up component on the same object is stopped first, so that it does not go on
        // working beside this fade. `isOff` then carries the fade on even if the stage changes.
        object().get<Lv3FinishedLightUp>().setEnabled(false);
    }
    if (!isOff) return;
    Utility::Approach(alpha, 0, alphaSp);
    object().get<SpriteRenderer>().color.a = alpha;
}

}  // namespace lirrow
