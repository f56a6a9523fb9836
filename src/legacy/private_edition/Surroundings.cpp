/*
 * A light that star B alone can collect, and a camera that takes its focus from the companion
 * flags set by DragControl.
 */
#include "legacy/private_edition/Surroundings.h"

#include "core/Utility.h"
#include "core/shared_state/EarlyGame.h"

namespace lirrow {

void NewCollect::onStart() {
    myPlayer = findObject("Char2");
    BobbingLight::onStart();
}

bool NewCollect::tryCollect() {
    if (!isWithin(collectDistance, myPlayer)) return false;
    ++smalllight;
    return true;
}

void CameraMove::onFrame() {
    constexpr float lead = 0.218f, margin = 5;
    float& size = Utility::cam()->orthographicSize;
    const bool parted = Global::lost1 || Global::getstar2 || Global::lost2 || Global::getstar3;
    const Vec3 focus = parted ? char2->position() : (char1->position() + char2->position()) / 2;
    const Vec3 midPos{focus.x, object().y(), focus.z + lead * size};
    object().setPosition(slerp(object().position(), midPos, lerpSpeed * Time::delta()));
    // Stars 60 apart give a size of 35, while 20 apart would give 15 and are held at 20. While
    // parted, the last size stays.
    if (!parted) size = distance(char1->position(), char2->position()) / 2 + margin;
    size = std::max(size, smallestSize);
}

}  // namespace lirrow
