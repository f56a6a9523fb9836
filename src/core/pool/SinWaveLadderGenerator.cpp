#include "core/pool/SinWaveLadderGenerator.h"

#include "core/Utility.h"
#include "engine/render/Screen.h"

namespace lirrow {

void SinWaveLadderGenerator::onStart() {
    const Vec3 centre = object().position(), box = object().localScale();
    const int slots = static_cast<int>(std::floor(box.z / zDelta)) + 1;
    for (int i = 0; i < slots; ++i) {
        const float x = centre.x + box.x / 2 * std::sin(2 * pi * zDelta * i / T + toRadians(phi));
        posHolders.push_back({.position = {x, 0, centre.z - box.z / 2 + zDelta * i}});
    }
    lowestZ = posHolders.at(0).position.z;
    hightestZ = posHolders.back().position.z;
    PoolManager::instance().CreatePool(prefab, poolSize());
}

void SinWaveLadderGenerator::onFrame() {
    const float cameraZ = Utility::CamTr()->z();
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

void SinWaveLadderGenerator::onDrawOutlines() {
    Outlines::box(object().position(), {object().localScale().x, object().localScale().z}, {0, 0, 1, 0.3});
}

}  // namespace lirrow
