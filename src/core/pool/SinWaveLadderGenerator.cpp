/*
 * Stands pooled copies along a sine curve, but only on the places in view. The start step works
 * out all slots from the box and asks for the pool. After that each frame compares every slot's
 * visibility with its flag, and borrows or returns a copy when the two differ.
 */
#include "core/pool/SinWaveLadderGenerator.h"

#include "core/Utility.h"
#include "engine/render/Screen.h"

namespace lirrow {

Vec3 SineCurve::placeAt(float height) const {
    const Vec3 centre = object().position(), box = object().localScale();
    // Height counts from the bottom edge of the box. With a box 40 wide, T 100 and phi 0, a height
    // of 25 is a quarter period and lies 20 to the right of the centre.
    return {centre.x + box.x / 2 * std::sin(2 * pi * height / T + toRadians(phi)), 0, centre.z - box.z / 2 + height};
}

void SineCurve::onDrawOutlines() {
    Outlines::box(object().position(), {object().localScale().x, object().localScale().z}, {0, 0, 1, 0.3});
}

void SinWaveLadderGenerator::onStart() {
    // Without a spacing there would be no end of slots; such a ladder has none.
    const int slots = zDelta > 0 ? static_cast<int>(std::floor(object().localScale().z / zDelta)) + 1 : 0;
    // A box 95 long with a spacing of 10 gets 10 slots, at heights 0 to 90.
    for (int i = 0; i < slots; ++i) posHolders.push_back({.position = placeAt(zDelta * i)});
    if (slots > 0) {
        lowestZ = posHolders.front().position.z;
        hightestZ = posHolders.back().position.z;
    }
    // Ladders with the same template share one pool, whose size is set by the first of them to
    // start.
    PoolManager::instance().CreatePool(prefab, poolSize());
}

void SinWaveLadderGenerator::onFrame() {
    const float cameraZ = Utility::CamTr()->z();
    // Far from the ladder one comparison replaces the test of every slot.
    if (cameraZ <= lowestZ - cameraHeightOffSet || cameraZ >= hightestZ + cameraHeightOffSet) return;
    for (PosHolder& slot : posHolders) Tend(slot);
}

void SinWaveLadderGenerator::Tend(PosHolder& slot) const {
    const bool inView = Utility::WithinScreen(slot.position, screenMargin);
    if (inView == slot.isActivated) return;
    slot.isActivated = inView;
    if (inView) {
        slot.obj = PoolManager::instance().ReuseObject(prefab, slot.position);
    } else if (slot.obj) {
        slot.obj->get<PoolObject>().DisableSelf();
    }
}

}  // namespace lirrow
