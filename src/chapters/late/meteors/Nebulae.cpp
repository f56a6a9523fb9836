/*
 * Lets clouds and drifting ruins act on the stars that come near. Slow and boosting nebulae count
 * the stars inside them and, while there are some, set the shared speed modifiers of
 * SlowModManager anew each frame. They then read the modifier back to swell or fade their sound
 * loops, so a loop follows the pair's actual speed and not one cloud. A striking nebula hits once
 * and fades for good, and a ruin takes a single push.
 */
#include "chapters/late/meteors/Nebulae.h"

#include "core/Utility.h"
#include "core/audio/NewSoundManager.h"
#include "core/effects/lightening.h"
#include "core/flow/SlowModManager.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {
namespace {

using STAGE = CharacterManager::STAGE;
using LV6STAGE = CharacterManager::LV6STAGE;

/// One of the sound bank's nebula loops. Every nebula of a kind moves its volume, so the times divide by their number.
struct Loop {
    int index;
    // The volume is where the swelling stops, and secondsIn is the time to climb by a full 1. One
    // slow nebula alone thus takes 20 seconds to bring its loops to 0.5.
    float volume, secondsIn, secondsOut;
};
constexpr Loop boostLoop{0, 1, 20, 50};
constexpr Loop slowLoops[] = {{1, 0.5f, 40, 80}, {2, 0.5f, 40, 80}};

/// A loop swells while its kind of nebula is felt, and dies away while none is. It is left alone from the fall on.
void tend(const Loop& loop, bool isFelt) {
    if (CharacterManager::gameStage != STAGE::VI || CharacterManager::Lv6Stage > LV6STAGE::ENTER) return;
    NewSoundManager& bank = NewSoundManager::instance();
    AudioSource& source = *bank.NebulaSounds.at(loop.index);
    // The test is for exactly 1, not for isFelt: while the other kind of nebula is felt, this loop
    // neither fades nor swells.
    if (SlowModManager::upSpMod == 1) bank.SoundFadeOut(source, 0, loop.secondsOut, true);
    if (!isFelt) return;
    source.playIfStopped();
    if (source.volume() < loop.volume) source.setVolume(source.volume() + Time::delta() / loop.secondsIn);
}

bool isStar(const Object& other) { return other.tag() == "Player"; }

}  // namespace

// The count is shared by all slow nebulae and rises once per star and cloud, so two stars in one
// cloud make 2. Each exit must match an entry, or the slowing would last.
void SlowNebula::onTriggerEnter(Object& other) { inTriggerCount += isStar(other); }

void SlowNebula::onTriggerExit(Object& other) { inTriggerCount -= isStar(other); }

void SlowNebula::onFrame() {
    if (inTriggerCount > 0 && CharacterManager::Lv6Stage != LV6STAGE::REVIVE &&
        CharacterManager::gameStage != STAGE::END) {
        // Every slow nebula runs this while a star is in any of them, so with differing slowModSet
        // values the last to run decides.
        SlowModManager::SetAcMod(slowModSet);
        SlowModManager::SetUpSpMod(slowModSet);
    }
    for (const Loop& loop : slowLoops) tend(loop, SlowModManager::upSpMod < 1);
}

void NebulaBoost::onTriggerEnter(Object& other) { colEnterCount += isStar(other); }

void NebulaBoost::onTriggerExit(Object& other) { colEnterCount -= isStar(other); }

void NebulaBoost::onFrame() {
    if (colEnterCount > 0) {
        for (const int star : {0, 1}) {
            // One star inside is enough to heal both.
            const bool heals = CharacterManager::isHit[star] && CharacterManager::Lv6Stage <= LV6STAGE::FALL;
            if (heals) CharacterManager::HitForceEnd(star);
        }
        SlowModManager::SetUpSpMod(2);
    }
    tend(boostLoop, SlowModManager::upSpMod > 1);
}

void NebulaHitAndClear::onStart() {
    clouds = {object().get<ParticleSystem>()};
    // The children are looked up by name, so these must match the object's hierarchy.
    for (const char* name : {"Cloud_Purple_huge", "Cloud_Red_huge", "Cloud_Red_Texture"}) {
        clouds.emplace_back(object().child(name).get<ParticleSystem>());
    }
    if (!NewSoundManager::findInstance()) Log::warning("A striking nebula finds no sound bank on SoundManager");
}

void NebulaHitAndClear::onTriggerEnter(Object& other) {
    // Clear sets isClear, so a second star, or the same one returning, is not struck.
    if (isClear || !canClear || (other.layer != starALayer && other.layer != starBLayer)) return;
    CharacterManager::HitStart(other.layer == starALayer ? 0 : 1);
    Clear();
}

void NebulaHitAndClear::Clear() {
    isClear = true;
    // Particles already in the air stay, and onFrame thins them out through alpha.
    for (const auto cloud : clouds) cloud->emitting = false;
    lightening::Flash();
    if (const auto bank = NewSoundManager::findInstance()) bank->PlayLv5Sounds(1);
}

void NebulaHitAndClear::onFrame() {
    if (!isClear) return;
    // From 1 at the default rate this takes about 67 seconds.
    alpha -= alphaReduceSpeed * Time::delta();
    for (const auto cloud : clouds) SetAlpha(cloud);
    if (alpha < 0) object().destroy();
}

void NebulaHitAndClear::SetAlpha(ParticleSystem& par) const { Utility::SetAlpha(par, alpha); }

void RuinsWavering::onStart() {
    const Vec3 scale = object().localScale();
    // A scale of 3 by 4 has length 5 and so mass 40, and a star passing at 20 sets it drifting at
    // 0.5. The floor of 1 keeps a small piece from outrunning the star.
    mass = std::max(1.f, Vec2{scale.x, scale.z}.length() * massModifier);
}

void RuinsWavering::onFrame() {
    if (isMoving) {
        object().move(speed * Time::delta());
        // The loss is proportional, so the drift slows without a fixed end: about 37% of the speed
        // is left after 10 seconds.
        speed *= 1 - friction * Time::delta();
    } else {
        takePush(*Utility::GetATr(), 0);
        takePush(*Utility::GetBTr(), 1);
    }
}

void RuinsWavering::takePush(const Object& star, int index) {
    // The first push sets isMoving for good. If both stars are in range in the same frame, star
    // A's counts.
    if (isMoving || Utility::Distance2D(star, object()) >= range) return;
    isMoving = true;
    speed = Vec3{CharacterManager::xSpeed[index], 0, CharacterManager::upSpeed[index]} / mass;
}

}  // namespace lirrow
