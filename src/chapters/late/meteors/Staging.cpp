/*
 * Fades scenery by camera height or by story stage, plays bursts when a stage begins, and makes
 * meteor flames flicker. The faders work out an opacity after the frame's updates, write it to the
 * materials and switch off the children once nothing shows. Their own object stays active, so they
 * can bring the children back.
 */
#include "chapters/late/meteors/Staging.h"

#include "core/Utility.h"

namespace lirrow {
namespace {

using LV6STAGE = CharacterManager::LV6STAGE;

/// By the material's own colour, which nothing else sets.
void show(const std::vector<Ref<Renderer>>& renderers, float opacity) {
    for (const auto renderer : renderers) {
        if (renderer) renderer->material.color.a = opacity;
    }
}

void switchChildren(const Object& parent, bool on) {
    for (Object* child : parent.children()) {
        if (child->isActive() != on) child->setActive(on);
    }
}

}  // namespace

void HeightFade::onStart() { renderers = object().getAllInChildren<Renderer>(); }

void HeightFade::onAfterFrame() {
    const float wanted = opacityAt(Utility::CamTr()->z());
    // An unchanged opacity skips the walk over renderers and children.
    if (std::exchange(opacity, wanted) == wanted) return;
    show(renderers, opacity);
    switchChildren(object(), opacity > 0);
}

void StageFade::onAfterFrame() {
    // The clamp limits the change to one step: at rate 0.5 and a frame of 0.02 seconds, 0.2 moves
    // to 0.21 on the way to 1. Real time keeps slow motion from stretching the fade.
    opacity = clamp(wanted(), opacity - rate * Time::realDelta(), opacity + rate * Time::realDelta());
    show(renderers, opacity);
    switchChildren(object(), opacity > 0);
}

float StageFade::wanted() const {
    if (CharacterManager::gameStage != CharacterManager::STAGE::VI) return 0;
    switch (CharacterManager::Lv6Stage) {
        case LV6STAGE::FALL: return opacities.fall;
        case LV6STAGE::REVIVE: return opacities.revival;
        case LV6STAGE::DEATH: return opacities.burnOut;
        default: return opacities.shower;
    }
}

void StageBurst::onFrame() {
    const LV6STAGE before = std::exchange(lastSeen, CharacterManager::Lv6Stage);
    // Only the step from the stage just before counts, so a jump past it plays nothing.
    if (lastSeen != stage || static_cast<int>(before) + 1 != static_cast<int>(stage)) return;
    for (const auto particles : object().getAllInChildren<ParticleSystem>()) particles->play();
}

void MeteorFlame::onFrame() {
    constexpr float fadeRate = 4;
    Utility::Approach(opacity, trail->emitting ? 1 : 0, fadeRate);
    // The product of two sines stays within -1 and 1, so opacity swings between 76% and 100% and
    // length between 0.95 and 1.05.
    const float flicker = std::sin(13 * Time::now() + phase) * std::sin(4.7f * Time::now() - phase);
    show(renderers, opacity * (0.88f + 0.12f * flicker));
    object().setLocalScale({1, 1, 1 + 0.05f * flicker});
}

}  // namespace lirrow
