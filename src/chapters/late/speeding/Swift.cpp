/*
 * Places a bird afresh in each frame from the camera's height and the clock, so no error builds
 * up.
 */
#include "chapters/late/speeding/Swift.h"

#include "core/Utility.h"

namespace lirrow {

void Swift::onStart() { home = object().position(); }

void Swift::onAfterFrame() {
    constexpr float flightLength = 1500, weave = 9;
    // At the default pace, with the camera 100 below `home`, the bird is 88 below and so 12 ahead.
    const float flown = clamp(Utility::CamTr()->z() - home.z, -flightLength, flightLength);
    const float swing = 0.9f * Time::now() + phase;
    object().setPosition(home + Vec3{weave * std::sin(swing), 0, pace * flown});
    object().setLocalEuler({0, 12 * std::cos(swing), 0});

    const float beating = smooth(2 * std::sin(swing * 1.7f));  // it glides between bursts
    object().setLocalScale({1 - 0.3f * beating * (1 + std::sin(19 * Time::now() + phase)), 1, 1});
}

}  // namespace lirrow
