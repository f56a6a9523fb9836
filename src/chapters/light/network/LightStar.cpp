/*
 * Carries each node of a network of lights through four states, from asleep to full. At the start
 * a node links itself to the higher nodes within reach, and when it brightens it wakes them, so
 * the light spreads upward. A woken node waits until a star comes close, sits out a delay, then
 * raises its glows and begins to send energy along its links. The state machine runs only while
 * the last screen check found the node in view.
 */
#include "chapters/light/network/LightStar.h"

#include "chapters/light/Delay.h"
#include "core/Utility.h"
#include "core/audio/NewSoundManager.h"
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/flow/SlowModManager.h"
#include "core/pair/CharacterManager.h"
#include "core/pair/IntentionTarget.h"

namespace lirrow {

bool LightStar::Wake(Ref<Object> node) {
    const Ref<LightStar> light = node ? node->find<LightStar>() : nullptr;
    // Only a sleeping node is moved on. Several lower nodes can share a link upward, and a later
    // call must not throw a lit node back to DARK.
    if (!light || light->myState != STATE::NONE) return false;
    light->myState = STATE::DARK;
    return true;
}

void LightStar::onStart() {
    if (isBottom) {
        delayBrightenTime = delayBottomTime;
        chargeRange = chargeRangeBottom;
    }
    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    myIntentionScript = object().get<IntentionTarget>();
    myIntentionScript->setEnabled(false);
    if (!isTop && !isBottom) object().setY(Random::play.between(-randomDepthRange, randomDepthRange));
    Link();
    FindGlows();
    Lv2Mark1 = getObject("Lv2SoundMark1");
    Lv2Mark2 = getObject("Lv2SoundMark2");
    Lv2Mark4 = getObject("Lv2SoundMark4");
    // A random first count spreads the screen checks of the many nodes over different frames.
    // Until its first check a node does nothing, as isWithin starts false.
    refreshFrameCount = Random::play.whole(0, REFRESH_RAME_COUNT);
}

void LightStar::Link() {
    const float scale = object().localScale().x;
    nextStarsTr.clear();
    activationRange = energyRange * scale;
    for (const Ref<Object> other : findAllTagged(tag)) {
        // Both scales count: nodes of scale 1 and 0.5 link below a distance of 40 + 20 = 60.
        const float reach = connectionRange * other->localScale().x + connectionRange * scale;
        // Only strictly higher nodes pass, which leaves out the node itself and keeps links from
        // forming a loop.
        if (other->z() <= object().z() || Utility::Distance2D(*other, object()) >= reach) continue;
        if (other->get<LightStar>().isBottom) continue;
        nextStarsTr.push_back(other);
        // Stretches the screen check to the farthest linked node, so that this one still runs when
        // only the far end of a link is in view.
        activationRange = std::max(activationRange, distance(other->position(), object().position()));
    }
}

void LightStar::FindGlows() {
    const auto spriteOf = [&](const char* name) { return Ref(object().child(name).get<SpriteRenderer>()); };
    // The order must match the indices star, lightFront and lightBack.
    glows = {{{spriteOf("StarSprite")}, {spriteOf("Light_Front"), 0.9f}, {spriteOf("Light_Back")}}};
    glows[lightFront].sprite->color.setRgb(white);
    glows[lightBack].sprite->color.setRgb(white);
}

void LightStar::onFrame() {
    // The count is tested before it drops, so after a reset to 20 the next check comes on the 21st
    // frame.
    if (refreshFrameCount-- <= 0) {
        refreshFrameCount = REFRESH_RAME_COUNT;
        isWithin = Utility::RectWithinScreen(object().position(), activationRange, activationRange, 1.2f);
    }
    if (isWithin) StateManager();
}

void LightStar::StateManager() {
    switch (myState) {
        case STATE::NONE: return Asleep();
        case STATE::DARK: return Wait();
        case STATE::TO_FULL: return Brighten();
        case STATE::FULL: return FullEngine();
    }
}

void LightStar::Asleep() {
    for (Glow& glow : glows) glow.sprite->color.a = glow.alpha = 0;
    // Star B also wakes a node by climbing more than 250 above it, even if no lower node has lit.
    // A bottom node waits for Wake.
    if (!isBottom && bTr->z() > object().z() + AUTO_LIGHT_HEIGH) myState = STATE::DARK;
}

void LightStar::Wait() {
    // Done once only, so that a script switched off since then is not switched on again every
    // frame.
    if (!std::exchange(intentionIsSet, true)) myIntentionScript->setEnabled(true);
    LerAlphaAll(&Glow::darkAlpha);
    // Swings between 0.2 and 0.8 and takes effect in the next frame's LerAlphaAll. The wave can
    // climb at 1.5 per second but alpha only at 1, so the sprite lags on the way up.
    glows[star].darkAlpha = darkAlphaSet + darkAlphaA * std::sin(darkAlphaW * Time::now());

    // With two players it is the second one's task.
    const float aDist = CharacterManager::twoPlayerMod ? infinity : Utility::Distance2D(*aTr, object());
    const float bDist = Utility::Distance2D(*bTr, object());
    if (std::min(aDist, bDist) < chargeRange) {
        EmitEnergyFlow::Emit(aDist <= bDist ? *aTr : *bTr, object(), 135, 15, 1, 1);
        myState = STATE::TO_FULL;
    }
    AddEnergy();
}

void LightStar::Brighten() {
    myIntentionScript->setEnabled(false);
    if (!hasRunOut(delayBrightenTime)) return LerAlphaAll(&Glow::darkAlpha);
    // The flag keeps the zoom, the note and the waking of the next nodes to a single time, though
    // this method runs every frame.
    if (!fullIsSetUp) SetUpFull();
    if (PlayLaserSound) PlayLaserAfterDelay();
    LerAlphaAll(&Glow::fullAlpha);
    // Exact equality works because LerAlphaAll sets an alpha that has reached or passed its target
    // to the target itself: 1.01 becomes 1 a frame later.
    if (glows[star].alpha == glows[star].fullAlpha) myState = STATE::FULL;
    FullEngine();
}

void LightStar::SetUpFull() {
    fullIsSetUp = true;
    if (isBottom) CameraManager::ZoomOut(10);
    PlayNote();
    // A node between the first two marks makes no laser sound.
    PlayLaserSound = object().z() <= Lv2Mark1->z() || object().z() >= Lv2Mark2->z();
    for (const Ref<Object> next : nextStarsTr) Wake(next);
}

void LightStar::PlayNote() {
    NewSoundManager& sounds = NewSoundManager::instance();
    const float z = object().z();
    // The gates are tested first, so their sounds win whatever their height. Heights from the
    // first mark up to the second, and from Lv2Mark4 upward, fall through to the series sound.
    if (isBottom) return sounds.PlayLv2GatingSounds(0.5f);
    if (isTop) return sounds.PlayLv3GatingSounds(0.5f);
    if (z < Lv2Mark1->z()) return sounds.PlayLv2SoundsPart1(z);
    if (z >= Lv2Mark2->z() && z < Lv2Mark4->z()) return sounds.PlayLv2SoundsPart2(z);
    sounds.PlayLv2SeriesSound(object().find<AudioSource>());
}

void LightStar::PlayLaserAfterDelay() {
    // The 0.1 s fit into the brightening: the star sprite starts from about 0.8 at most and needs
    // some 0.2 s to reach 1.
    DelayLaserSoundtime -= Time::delta();
    if (DelayLaserSoundtime > 0) return;
    NewSoundManager::instance().PlayLaserSounds(static_cast<int>(nextStarsTr.size()));
    PlayLaserSound = false;
}

void LightStar::FullEngine() {
    LoopEmitEnergy();
    UpSpeedFaster();
    AddEnergy();
}

void LightStar::LoopEmitEnergy() {
    if (!hasRunOut(emitTimer)) return;
    for (const Ref<Object> next : nextStarsTr) EmitEnergyFlow::Emit(object(), *next, 0, 1, 1, 1);
    // More links mean longer pauses: four give 3 + 4 * 0.5 = 5 s.
    emitTimer = emitTimeMin + emitTimeAddMod * static_cast<float>(nextStarsTr.size());
}

void LightStar::UpSpeedFaster() {
    // A higher speed that is already set is not lowered. The node acts only while both stars are
    // below it.
    if (IsAboveBothStars() && upSpModSet >= SlowModManager::upSpModSet) SlowModManager::SetUpSpMod(upSpModSet);
}

void LightStar::AddEnergy() {
    // In TO_FULL neither case holds, so there is no shelter between a star's touch and the full
    // state. A dark node shelters only while it is above both stars.
    const bool shelters = myState == STATE::FULL || (myState == STATE::DARK && IsAboveBothStars());
    isInMyLight.keep(CharacterManager::isInLight, shelters && CharInLight());
}

/// An alpha rises gently, but drops to its target at once.
void LightStar::LerAlphaAll(float Glow::*target) {
    for (Glow& glow : glows) {
        glow.alpha = glow.alpha < glow.*target ? glow.alpha + alphaAddSpeed * Time::delta() : glow.*target;
        glow.sprite->color.a = glow.alpha;
    }
}

bool LightStar::CharInLight() const {
    const float nearest = std::min(Utility::Distance2D(*aTr, object()), Utility::Distance2D(*bTr, object()));
    // The shelter grows with the node: at scale 1.5 it reaches 60. One star inside is enough.
    return nearest < energyRange * object().localScale().x;
}

bool LightStar::IsAboveBothStars() const { return std::max(aTr->z(), bTr->z()) < object().z(); }

}  // namespace lirrow
