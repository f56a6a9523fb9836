#pragma once

#include "legacy/prototypes/Pieces.h"

namespace lirrow {

/// A small light that rises away once star B comes near.
class NewCollect : public BobbingLight {
public:
    static inline float smalllight = 5;  ///< grows by one with each, for as long as the program runs

private:
    void onStart() override;
    bool tryCollect() override;

    static constexpr float collectDistance = 6;
    Ref<Object> myPlayer;
};

/// An orthographic camera that holds both stars in view, or only star B once it has been lost.
class CameraMove : public Behaviour {
public:
    static constexpr float smallestSize = 20;

    Ref<Object> char1, char2;

private:
    void onFrame() override;

    static constexpr float lerpSpeed = 15;
};

}  // namespace lirrow
