/*
 * Runs the city's display and pacing from the state of the lamps. District brings a sub-level on
 * stage, switches its guides and shows it whole at the end; the glows, rings, floodlights and
 * pointer read each lamp's state every frame, and only Kindling changes it. Whatever lights a lamp
 * therefore needs to tell none of them.
 */
#include "scenes/city/Stagecraft.h"

#include "chapters/light/city/SubLevels.h"
#include "core/camera/CameraManager.h"
#include "core/pair/CharacterManager.h"

namespace lirrow::city {

using Pair = CharacterManager;

void Veil::onAfterFrame() {
    Color tint = byDepth(object().y());
    tint.a *= byHeight(Utility::CamTr()->z());
    // Writes to the renderers only when the tint changes, so one added under a settled veil keeps
    // its own colour until the next change.
    if (std::exchange(shown, tint) == tint) return;
    for (Renderer& renderer : object().getAllInChildren<Renderer>(true)) renderer.material.color = tint;
}

// Searches only districts within 25 of the play plane, and returns an empty Ref when no lamp there
// is dark.
Ref<Lights> District::nextLamp() {
    for (const District& district : findAll<District>()) {
        if (!district.isOnStage()) continue;
        for (const Ref<Lights>& lamp : district.route) {
            if (lamp->myState == Lights::STATE::DARK) return lamp;
        }
    }
    return {};
}

bool District::isComplete() const { return object().get<Level3SublevelManager>().SublevelActivated; }

// Waits until chapter III has begun and the district has come within 95, gives it a floor, and
// starts the guides once it is on stage.
Routine District::Play() {
    while (Pair::gameStage < Pair::STAGE::III || object().y() < -95) co_await nextFrame();
    co_await nextFrame();
    if (Pair::gameStage > Pair::STAGE::III || object().y() > 0) co_return;  // the game began at a later chapter
    if (floor) floor->isActivated = true;

    while (!isOnStage()) co_await nextFrame();
    for (Behaviour& guide : guides) guide.setEnabled(true);
    CameraManager::Zoom(12, 2.2f);
    for (; !isComplete(); co_await nextFrame()) {
        // Wide enough to show the next lamp from the last.
        if (CameraManager::myZoomState == CameraManager::STATE::TONONE) CameraManager::Zoom(3, 1.45f);
    }
    for (Behaviour& guide : guides) guide.setEnabled(false);
    ShowWhole();
}

// Looks 0.7 of the way from the first lamp to the last: for the pyramid, z 32 and 92 give 74. The
// route must not be empty.
void District::ShowWhole() const {
    constexpr float viewingTime = 6.5f;
    const Vec3 focus = lerp(route.front()->object().position(), route.back()->object().position(), 0.7f);
    CameraManager::Zoom(viewingTime, 2.9f);
    CameraManager::ReCentering(viewingTime, focus);
}

void LampGlow::onStart() { sprite = object().get<SpriteRenderer>(); }

void LampGlow::onFrame() {
    const bool waits = lamp->myState == Lights::STATE::DARK;
    const float throb = 0.8f + 0.2f * std::sin(3.7f * Time::now());
    Utility::LerpApproach(level, lamp->isFull() ? lit : waits ? waiting * throb : 0, speed);
    sprite->color.a = level;
}

void LampCall::onFrame() {
    // hasBurst limits this to one burst per lighting; a lamp that goes out and is lit again bursts
    // again.
    if (lamp->isFull() && !hasBurst) object().get<ParticleSystem>().emit(sparkCount);
    hasBurst = lamp->isFull();

    // A ring that is under way always spreads to its end.
    if (phase > 0 || lamp->myState == Lights::STATE::DARK) phase += Time::delta() / period;
    if (phase >= 1) phase = 0;
    auto& ring = object().get<SpriteRenderer>();
    ring.size = Vec2{1, 1} * (lamp->triggerRange * lerp(0.5f, 2, phase));
    // Zero at both ends, so the ring's restart is not seen. The peak is about 0.36, a third of the
    // way through.
    ring.color.a = 2.4f * phase * (1 - phase) * (1 - phase);
}

void Floodlight::onFrame() {
    auto& sprite = object().get<SpriteRenderer>();
    float reached = 0;
    // The last full lamp in the list wins, not the highest, so the list should run upwards. In the
    // pyramid, a lamp at z 51 of 116 fills 0.44.
    for (const Lights& lamp : lamps) {
        if (lamp.isFull()) reached = (lamp.object().z() - object().z()) / sprite.size.y;
    }
    Utility::LerpApproach(sprite.material.alphaPivot, clamp01(reached), 1.5f);
}

void Kindling::onFrame() {
    auto& lamp = object().get<Lights>();
    // isDue must be set by now, as calling an empty std::function throws.
    if (lamp.myState == Lights::STATE::DARK && isDue()) lamp.myState = Lights::STATE::FULL;
}

void LampPointer::onAfterFrame() {
    const Vec3 pair = (Utility::GetATr()->position() + Utility::GetBTr()->position()) / 2;
    const Ref<Lights> lamp = District::nextLamp();
    const Vec3 way = lamp ? scaled(lamp->object().position() - pair, {1, 0, 1}) : Vec3{};
    const bool needed = way.length() > plainSight;
    // While unseen, the pointer snaps to its heading; once visible it turns gradually.
    if (needed) Utility::LerpApproach(heading, way.normalized(), alpha > 0 ? 6 : infinity);
    Utility::Approach(alpha, needed ? 0.85f : 0, 1.2f);

    const float zoom = Utility::CamTr()->y() / 50;
    const float reach = (orbit + std::sin(4 * Time::now())) * zoom;
    object()
        .setPosition(pair + heading.normalized() * reach)
        .setRotation(Rotation::looking(heading))
        .setLocalScale(zoom);
    object().get<SpriteRenderer>().color.a = alpha;
}

void StormFlicker::onFrame() {
    auto& bolt = object().get<SpriteRenderer>();
    Utility::Approach(bolt.color.a, 0, 3);
    if ((wait -= Time::delta()) > 0) return;
    // Four times in ten the next bolt follows after 0.12 seconds, as a double flash.
    wait = Random::looks.value() < 0.4f ? 0.12f : Random::looks.between(1, 5);
    bolt.color.a = object().parent().get<SpriteRenderer>().color.a;
}

}  // namespace lirrow::city
