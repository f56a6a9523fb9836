/*
 * Raises a line from the ground to a woken node, fades lines in and sends energy along them.
 * LineEnergyFlow keeps the timing and leaves the route to Send in its subclasses. The flow and the
 * fading line find their ends through children named "bottom" and "top".
 */
#include "chapters/light/network/Lines.h"

#include "chapters/light/network/LightStar.h"
#include "core/Utility.h"
#include "core/effects/EmitEnergyFlow.h"
#include "engine/render/LineRenderer.h"

namespace lirrow {

void GateLineToEarth::onFrame() {
    if (establishedLine || object().get<LightStar>().myState == LightStar::STATE::NONE) return;
    establishedLine = true;
    // Its middle lies on the water, so the lower half is its reflection.
    Object& line = linePrefab.copy({object().x(), object().y(), 0}, {});
    // Half the length lies above the water, so the top ends 2 below the node: at z = 30 the length
    // is 56, from -28 to 28.
    line.setLocalScale({linePrefab.scale().x, linePrefab.scale().y, 2 * object().z() - 4});
}

void LineEnergyFlow::onFrame() {
    if (energyFlowTimer <= 0) {
        // An interval of 3 becomes 2.7 to 3.3 seconds.
        energyFlowTimer = energyFlowTime * Random::looks.between(0.9f, 1.1f);
        Send(object().child("bottom"), object().child("top"));
    }
    energyFlowTimer -= Time::delta();
}

void GroundLineEnergyFlow::Send(Object& bottom, Object& top) {
    EmitEnergyFlow::Emit(object(), top, 0, 3, 1, 1);
    EmitEnergyFlow::Emit(object(), bottom, 0, 1, 1, 1);
}

void LightStarEnergyFlow::Send(Object& bottom, Object& top) {
    if (Utility::WithinScreen(object().position(), 2)) EmitEnergyFlow::Emit(bottom, top, 0, 1, 1, 1);
}

void LineFadeIn::onStart() {
    object().get<LineRenderer>().points = {object().child("bottom").position(), object().child("top").position()};
}

void LineFadeIn::onFrame() {
    if (alpha >= 1) return;
    auto& line = object().get<LineRenderer>();
    line.startColor = line.endColor = white.withAlpha(alpha);
    alpha += alphaAddSpeed * Time::delta();
}

}  // namespace lirrow
