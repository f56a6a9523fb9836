/*
 * Moves towers and their lights by polling heights once a frame. Some pieces compute their place
 * straight from a star's height, so they go back when the star sinks; the growing tip, the rising
 * tower and the fading sprites carry their progress in fields and do not go back.
 */
#include "chapters/late/ending/EndTower.h"

#include "core/Utility.h"

namespace lirrow {

void PillarMovingClose::setUp() {
    bottomZ = getObject("EndingTowerBottom").z();
    topZ = getObject("EndTowerTop").z();
}

void PillarMovingClose::onFrame() {
    object().setY(lerp(farY, closeY, progress(bottomZ, topZ, Utility::GetATr()->z())));
}

void TowerTopGrow::setUp() {
    originZpos = object().z();
    object().setZ(originZpos - deltaHeight);
}

void TowerTopGrow::onFrame() {
    // The star is compared with the tip where it waits, not where it belongs. `started` keeps the
    // result, so the growth goes on even if star B falls below the tip again.
    started = started || Utility::GetBTr()->z() > object().z();
    if (started && !finish) grow();
}

void TowerTopGrow::grow() {
    const float left = originZpos - object().z();
    // The cap shrinks with the way left, so the tip brakes: with half of `deltaHeight` to go it is
    // 7.5 of the 15. The acceleration comes after the cap, which keeps the speed from dying out
    // short of the end.
    sp = std::min(sp, speedMax * std::abs(left) / deltaHeight) + ac * Time::delta();
    const float step = sp * Time::delta();
    finish = left <= step;
    object().setZ(finish ? originZpos : object().z() + step);
}

void EndTowerLightUp::onStart() {
    myRdrs = object().getAllInChildren<SpriteRenderer>();
    // `alpha` is still 0 here, so the sprites start switched off, even if the star is dark as well
    // and `onFrame` finds nothing to change.
    SetAlpha();
}

void EndTowerLightUp::onFrame() {
    if (alpha == centerStarRdr->color.a) return;
    alpha = centerStarRdr->color.a;
    SetAlpha();
}

void EndTowerLightUp::SetAlpha() const {
    for (const auto light : myRdrs) {
        light->color.a = alpha;
        light->setEnabled(alpha > 0);
    }
}

void TowerCloser::onFrame() {
    constexpr float fromZ = 1600, toZ = 2000, zPerDepth = 3.2f;
    const float z = Utility::GetBTr()->z();
    // At 1,600 this gives -125, at 1,800 it gives -62.5, and it nears 0 at 2,000. Outside the
    // range y is left alone.
    if (z > fromZ && z < toZ) object().setY((z - toZ) / zPerDepth);
}

void EndingTowerRising::onFrame() {
    if (Utility::GetATr()->z() <= triggerZ || object().z() >= originalZ) return;
    object().move(zAxis * (risingSpeed * Time::delta()));
    if (object().z() > originalZ - brakingRange && risingSpeed > 1) risingSpeed -= braking * Time::delta();
}

void TopStarAppear::onFrame() {
    for (const auto sprite : object().getAllInChildren<SpriteRenderer>()) sprite->color.a = myAlpha;
    if (myTopTowel->z() > appearZ) myAlpha += Time::delta();
}

}  // namespace lirrow
