#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace lirrow {

/// On a node: once that wakes, stands a line on the ground that reaches up to it.
class GateLineToEarth : public Behaviour {
public:
    Template linePrefab;  ///< one unit long, from its middle along z

private:
    void onFrame() override;

    bool establishedLine = false;
};

/// Sends energy along a line at slightly uneven intervals, the first time at once.
class LineEnergyFlow : public Behaviour {
public:
    float energyFlowTime;

protected:
    explicit LineEnergyFlow(float interval) : energyFlowTime(interval) {}

private:
    void onFrame() override;
    virtual void Send(Object& bottom, Object& top) = 0;

    float energyFlowTimer = 0;
};

/// From itself to its children "top" and "bottom".
class GroundLineEnergyFlow : public LineEnergyFlow {
public:
    GroundLineEnergyFlow() : LineEnergyFlow(1.5f) {}

private:
    void Send(Object& bottom, Object& top) override;
};

/// From its child "bottom" to its child "top", while it is near the screen.
class LightStarEnergyFlow : public LineEnergyFlow {
public:
    LightStarEnergyFlow() : LineEnergyFlow(3) {}

private:
    void Send(Object& bottom, Object& top) override;
};

/// Draws its line from its child "bottom" to its child "top", and fades it in.
class LineFadeIn : public Behaviour {
    void onStart() override;
    void onFrame() override;

    static constexpr float alphaAddSpeed = 0.3f;
    float alpha = 0;
};

}  // namespace lirrow
