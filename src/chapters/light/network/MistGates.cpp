/*
 * Holds mists in place until a node is lit, then opens the way. The mists claim one shared flag
 * while star B is inside, and the node behaviours wait for LightStar's FULL state. A BlackGating
 * is unlocked from outside by ActivateCheckPoint1, whereas a blackMyst watches its own top node
 * and removes itself.
 */
#include "chapters/light/network/MistGates.h"

#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/network/LightStar.h"
#include "core/Utility.h"
#include "core/audio/NewMusicManager.h"
#include "core/camera/CameraManager.h"
#include "core/pair/CharacterManager.h"

namespace lirrow {
namespace {

bool isLit(const Object& node) { return node.get<LightStar>().myState == LightStar::STATE::FULL; }

}  // namespace

// Needs bTr: BlackGating looks it up in onStart, but blackMyst leaves it to whoever sets the
// public field.
void MistGate::ClaimMist() {
    isInThisMyst.keep(CharacterManager::isInMyst, !isUnlocked && bTr->z() > object().child("Bottom").z());
}

void BlackGating::onStart() { bTr = Utility::GetBTr(); }

void BlackGating::onFrame() { ClaimMist(); }

void blackMyst::onStart() { blackRdr = object().child("BlackMask").getAllInChildren<SpriteRenderer>(); }

void blackMyst::onFrame() {
    // Unlocking comes first, so that the claim ends and the fade begins in the same frame.
    if (!isUnlocked) AwaitTopLight();
    ClaimMist();
    if (isUnlocked) Fade();
}

void blackMyst::AwaitTopLight() {
    if (!isLit(*topLight)) return;
    // Runs only while the node is lit, and pauses rather than restarts if it goes dark.
    unlockDelay -= Time::delta();
    if (unlockDelay > 0) return;
    isUnlocked = true;
    CharacterManager::isInMyst = false;
}

void blackMyst::Fade() {
    alpha -= alphaReduceSpeed * Time::delta();
    for (const auto sprite : blackRdr) sprite->material.color = white.withAlpha(alpha);
    if (alpha < 0) object().destroy();
}

void ActivateCheckPoint1::onStart() { checkPoint = getObject("CheckPoint_1"); }

void ActivateCheckPoint1::onFrame() {
    if (isActivated || !isLit(object())) return;
    // The music turns on the first lit frame; the checkpoint and the mist follow after the
    // one-second delay.
    if (!std::exchange(musicStart, true)) NewMusicManager::myMusicStage = NewMusicManager::MusicStage::Lv2ToLv3;
    delay -= Time::delta();
    if (delay > 0) return;

    isActivated = true;
    checkPoint->get<CheckPointNew>().isActivated = true;
    blackMystTr->get<BlackGating>().isUnlocked = true;
}

void Level3ZoomIn::onStart() {
    bTr = Utility::GetBTr();
    chapterEnd = getObject("StageII-III");
}

void Level3ZoomIn::onFrame() {
    if (isLit(object()) && bTr->z() < chapterEnd->z()) CameraManager::Zoom(0.1f, 0.8f);
}

}  // namespace lirrow
