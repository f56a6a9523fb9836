#pragma once

#include "chapters/light/charged_stars/ChargedStar.h"
#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/network/LightStar.h"
#include "scenes/kit/Kit.h"

// The lights that several chapters share.

namespace lirrow {

/// A node of a network, asleep. The scene needs the marks "Lv2SoundMark1", "2" and "4", and the sound bank.
LightStar& addLightNode(Object& parent, Vec3 at, float scale = 1, Picture litMist = "network/mist_teal");

/// All that any kind of charged star expects on and under its object, without the star itself.
Object& addChargedStarBody(Object& parent, Vec3 at, Color color);

/// A charged star of that kind. The kinds that do not find the pair by themselves still need their `playerTr`.
template <std::derived_from<ChargedStar> Kind>
Kind& addChargedStar(Object& parent, Vec3 at, Color color, Ref<Object> destination = {}) {
    auto& star = addChargedStarBody(parent, at, color).add<Kind>();
    star.destinationTr = destination;
    return star;
}

/// Gives a charged star's body the streaming tail of a falling one.
void dressAsFalling(ChargedStar& star);

CheckPointNew& addCheckPoint(Object& parent, std::string_view name, float z);

/// A spot that draws the camera from as far as the radius.
Object& addCameraAttractor(Object& parent, float radius, float power);

}  // namespace lirrow
