/*
 * Gathers the sources once at the start, then plays them by a wrapping index or by drawing among
 * those not yet used.
 */
#include "core/audio/AudioContainer.h"

namespace lirrow {

void AudioContainer::onStart() {
    mySounds = object().getAllInChildren<AudioSource>();
    isUsed.assign(mySounds.size(), false);
}

void AudioContainer::PlayInOrder() {
    if (!hasSounds()) return;
    mySounds[currentNum]->play();
    currentNum = (currentNum + 1) % static_cast<int>(isUsed.size());
}

void AudioContainer::PlayRandomWithoutRepeat() {
    if (!hasSounds()) return;
    lastOne = drawUnused();
    isUsed[lastOne] = true;

    AudioSource& take = *mySounds[lastOne];
    take.pitch = Random::looks.between(0.9f, 1.1f);
    take.setVolume(Random::looks.between(0.9f * volume, 1.1f * volume));
    take.play();
}

bool AudioContainer::hasSounds() const {
    if (isUsed.empty()) Log::warning(format("The audio container {} holds no sounds", object().path()));
    return !isUsed.empty();
}

int AudioContainer::drawUnused() {
    const int count = static_cast<int>(isUsed.size());
    // When all are used, a new round opens with the last take still marked, so it cannot come
    // twice running. Of three takes, the next round draws from the other two. A single take must
    // stay unmarked, or the loop below would never end.
    if (std::ranges::count(isUsed, true) == count) {
        isUsed.assign(count, false);
        isUsed[lastOne] = count > 1;
    }
    int drawn = 0;
    do drawn = Random::looks.whole(0, count);
    while (isUsed[drawn]);
    return drawn;
}

}  // namespace lirrow
