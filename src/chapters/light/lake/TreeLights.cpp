/*
 * Runs the lights of a tree through one shared state machine. A star in range wakes a light; after
 * a delay it waits for its parent, then fills its mask, raises its sprites and wakes a gate of the
 * network. The two subclasses decide when the machine may run, how the light pulses, how fast a
 * parent it wakes will fill and when that parent is ready. Both call SetUp in onStart, because the
 * later frames use the references it finds. Shelter runs beside the machine and goes on after the
 * light has finished.
 */
#include "chapters/light/lake/TreeLights.h"

#include "chapters/light/Delay.h"
#include "chapters/light/lake/TreeScenery.h"
#include "chapters/light/network/LightStar.h"
#include "core/Utility.h"
#include "core/audio/NewSoundManager.h"
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/pair/CharacterManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"

namespace lirrow {

void BrightMask::fill(float refillTime) {
    // Only the pivot follows refillTime, which must not be 0. At 0.25 its rate is 4, so alpha, at
    // 3, becomes the slower one. BrightMask::isFull compares exactly and relies on the values
    // landing on their targets.
    Utility::Approach(pivot, 1, 1 / refillTime);
    Utility::Approach(alpha, 1, 3);
    Utility::Approach(width, fullWidth, 2);
}

void BrightMask::write(Material& material) const {
    material.alphaPivot = pivot;
    material.alphaWidth = width;
    Utility::SetAlphaTintColor(material, alpha);
}

void TreeLamp::SetUp(Object& light) {
    playerTr = {Utility::GetATr(), Utility::GetBTr()};
    lightRdr = light.get<SpriteRenderer>();
    intentionScript = light.find<IntentionWorldtoScreen>();
    SetLightAlpha(0.4f);
    lightTr = object().child("TreeActiveStar");
    if (const auto halo = lightTr->findChild("Light_Front")) {
        haloRdr = halo->get<SpriteRenderer>();
        haloRdr->color = white.withAlpha(haloAlpha);
    }
    maskRdr = object().child("treeBrightMask").get<Renderer>();
    // The range is scaled in place, so a second SetUp would scale it again. At an x scale of 0.5
    // the default 100 becomes 50.
    energyRange *= lightTr->localScale().x;
}

void TreeLamp::RunState() {
    switch (myState) {
        case MY_STATE::DARK: return Dark();
        case MY_STATE::TRANSMITTINT_ENERGY: return TransmitEnergy();
        case MY_STATE::WAIT_TO_LIGHT: return WaitToLight();
        case MY_STATE::LIGHTING_UP: return LightUp();
        case MY_STATE::FINIHSED: return;
    }
}

void TreeLamp::Dark() {
    Pulse();
    if (const Ref<Object> star = StarWithin(lightingRange)) {
        myState = MY_STATE::TRANSMITTINT_ENERGY;
        OnWoken(star);
    }
}

void TreeLamp::TransmitEnergy() {
    Pulse();
    if (!hasRunOut(waitForEngeryTime)) return;
    CameraManager::Zoom(5, 3);
    NewSoundManager::instance().PlayLv1Lv2Sounds(object().find<AudioSource>());
    canFly = true;
    myState = MY_STATE::WAIT_TO_LIGHT;
}

void TreeLamp::WaitToLight() {
    Rise();
    if (intentionScript) intentionScript->setEnabled(false);
    // A dark parent is pushed past TransmitEnergy, so it skips the delay, the sound and OnWoken,
    // and its canFly stays false. It does the same to its own parent, so the waking runs down the
    // tree while the filling runs up. The state change also keeps the refill time from being
    // shortened twice: for a branch, 2 s becomes 1.6 s.
    if (parentStarScript && parentStarScript->myState == MY_STATE::DARK) {
        parentStarScript->myState = MY_STATE::WAIT_TO_LIGHT;
        parentStarScript->refillTime = HurriedRefillTime(parentStarScript->refillTime);
    }
    if (!parentStarScript || ParentIsReady()) myState = MY_STATE::LIGHTING_UP;
}

void TreeLamp::LightUp() {
    Rise();
    mask.fill(refillTime);
    mask.write(maskRdr->material);
    // All parts must have arrived; a light without a halo skips that test. The state set below
    // makes Finish run once.
    if (lightAlpha == 1 && (!haloRdr || haloAlpha == 1) && mask.isFull()) {
        Finish();
        myState = MY_STATE::FINIHSED;
    }
}

// Called while waiting as well as while filling, so the sprites can be at full alpha before the
// mask has begun.
void TreeLamp::Rise() {
    Utility::Approach(lightAlpha, 1, lightUpsp);
    SetLightAlpha(lightAlpha);
    Utility::Approach(haloAlpha, 1, lightUpsp);
    if (haloRdr) haloRdr->color.a = haloAlpha;
}

void TreeLamp::WakeGate(float volume) {
    // Wake is false for a gate that is already awake, so only the light that really wakes it makes
    // the sound.
    if (LightStar::Wake(TargetGate))
        NewSoundManager::instance().PlayLv1Lv2Sounds(TargetGate->get<AudioSource>(), volume);
}

void TreeLamp::Shelter() {
    if (canFly) isInMyLight.keep(CharacterManager::isInLight, static_cast<bool>(StarWithin(energyRange)));
}

/// Star A, if both are.
Ref<Object> TreeLamp::StarWithin(float range) const {
    for (const Ref<Object> star : playerTr) {
        if (Utility::Distance2D(*star, *lightTr) < range) return star;
    }
    return {};
}

void TreeActiveStar::onStart() {
    // The counters are static and outlive the objects, so each start has to clear them.
    currentleftNumber = currentrightNumber = 0;
    for (const auto sparks : object().parent().getAllInChildren<ParticleSystem>()) sparks->emitting = false;
    SetUp(object());
}

void TreeActiveStar::onFrame() {
    if (CharacterManager::gameStage != CharacterManager::STAGE::PRE) RunState();
    Shelter();
}

void TreeActiveStar::Pulse() {
    constexpr float least = 0.1f, swing = 0.3f;
    // A triangle wave: 0.1 at time 0, 0.4 after 0.9 s and 0.1 again after 1.8 s. Once the star has
    // woken, the sprite holds its last value until Rise takes over.
    if (myState == MY_STATE::DARK) SetLightAlpha(least + swing - std::abs(wrap(Time::now() / 3, 2 * swing) - swing));
}

void TreeBranch::onStart() {
    lowestPos = 0;
    SetUp(object().child("TreeActiveStar"));
    mask.width = 0.01f;
    // Puts the starting values on the material now, since LightUp does not write them until the
    // filling begins.
    mask.write(maskRdr->material);
}

void TreeBranch::onFrame() {
    if (CharacterManager::reachGround) RunState();
    Shelter();
}

void TreeBranch::Pulse() {
    // Swings between 0.2 and 0.8. It is stored in the field so that Rise goes on from the last
    // value without a jump.
    lightAlpha = 0.5f + 0.3f * std::sin(3 * Time::now());
    SetLightAlpha(lightAlpha);
}

void TreeBranch::OnWoken(Object& star) { EmitEnergyFlow::Emit(star, *lightTr, 45, 15, 1, 1); }

void TreeBranch::Finish() {
    // The maximum keeps the height from falling when a lower branch finishes later: after 80, a
    // branch at 50 leaves it at 80. BlackMystMoveUp follows this value.
    lowestPos = std::max(lowestPos, lightTr->z());
    WakeGate(0.8f);
}

}  // namespace lirrow
