#pragma once

#include "chapters/late/snow/Idioms.h"

// What stages the older snow pieces, whose switches nothing in the game throws.

namespace lirrow {

/// Acts once, when star A is above it.
class HeightCue : public Behaviour {
public:
    std::function<void()> action;

private:
    void onFrame() override {
        if (snow::starA().z() <= object().z()) return;
        setEnabled(false);
        action();
    }
};

/// Holds the speeding pair back, which gives slow things the time to happen.
class Headwind : public Behaviour {
public:
    float speed = 0;

private:
    void onFrame() override {
        if (!snow::inStage(snow::STAGE::IV)) return;
        for (Object* star : {&snow::starA(), &snow::starB()}) star->move(-zAxis * speed * Time::delta());
    }
};

}  // namespace lirrow
