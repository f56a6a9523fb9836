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

/// Creeps up the run and keeps the speeding pair below itself, which gives slow things the time to happen.
class Headwind : public Behaviour {
public:
    float speed = 0;

private:
    void onAfterFrame() override {
        if (!snow::inStage(snow::STAGE::IV)) return;
        object().move(zAxis * speed * Time::delta());
        const float excess = std::max(0.f, snow::starA().z() - object().z());
        for (Object* star : {&snow::starA(), &snow::starB()}) star->move(-zAxis * excess);
    }
};

}  // namespace lirrow
