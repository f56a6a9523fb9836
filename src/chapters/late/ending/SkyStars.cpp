/*
 * Lights the stars of the ending's sky and puts out those of the title's. A star of the ending
 * measures its distance to the tower's top once, after a random wait, and from then on compares it
 * with the growing range in `CharacterManager`. When it is reached it brightens, swells and may
 * wake a beacon on its parent.
 */
#include "chapters/late/ending/SkyStars.h"

#include "chapters/late/ending/EndStation.h"
#include "core/pair/CharacterManager.h"
#include "engine/input/Input.h"

namespace lirrow {

Object& EndStarLighted::topTr() {
    // The stars share this reference, so the search by name is made when it is empty and not once
    // for each star.
    if (!_topTr) _topTr = getObject("EndTowerTop");
    return *_topTr;
}

void EndStarLighted::onStart() {
    after(Random::looks.between(0, longestDelay), [this] { Initialization(); });
}

void EndStarLighted::Initialization() {
    // Until this has run the distance is infinite, so `EndingLightsUp` cannot reach `myRdr` while
    // it is still empty.
    toCenterDist = distance(object().position(), topTr().position());
    myRdr = object().get<SpriteRenderer>();
    myRdr->color.a = alpha;
}

void EndStarLighted::EndingLightsUp() {
    if (isActivated) {
        if (alpha <= 1) myRdr->color.a = alpha += alphaAc * Time::delta();
    } else if (toCenterDist < CharacterManager::endLightenedRange) {
        isActivated = true;
        start(Expanding());
        if (const auto beacon = object().parent().find<ActiveTransformer>()) beacon->TransActivated = true;
    }
}

Routine EndStarLighted::Expanding() {
    const Vec3 originScale = object().localScale();
    float size = 1;
    // The star doubles in a third of a second, and takes over three seconds to shrink back. Both
    // loops scale `originScale`, so no error builds up from frame to frame.
    while (size < 2) {
        object().setLocalScale(originScale * (size += 3 * Time::delta()));
        co_await nextFrame();
    }
    while (size > 1) {
        object().setLocalScale(originScale * (size -= 0.3f * Time::delta()));
        co_await nextFrame();
    }
}

void EndStarParticle::onFrame() {
    if (isActivated || CharacterManager::endState != CharacterManager::EndState::LIGHTENED) return;
    delay -= Time::delta();
    isActivated = delay <= 0;
    if (isActivated) object().get<ParticleSystem>().emitting = true;
}

void TitleStar::onStart() {
    myRdr = object().get<SpriteRenderer>();
    myRdr->color.a = alpha;
    // Whole seconds make the stars go out in groups.
    fadeTimer = static_cast<float>(Random::looks.whole(0, 10));
}

void TitleStar::onFrame() {
    startFading = startFading || Input::anyHeld();
    if (!startFading) return;
    fadeTimer -= Time::delta();
    if (fadeTimer <= 0) myRdr->color.a = alpha -= alphaAc * Time::delta();
}

}  // namespace lirrow
