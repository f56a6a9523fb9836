/*
 * Turns the progress of the tree lights into scenery: sparks, further masks, retreating darkness
 * and a goal for star B. The behaviours poll each frame, reading a mask's pivot, a light's state
 * or the shared lowestPos. The emitter, the tree's answer and the goal for star B switch
 * themselves off after acting once.
 */
#include "chapters/light/lake/TreeScenery.h"

#include "core/Utility.h"
#include "core/pair/CharacterManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"

namespace lirrow {

void TreeBranchParticleEmit::onStart() {
    myBranchScript = object().findInParents<TreeBranch>();
    object().get<ParticleSystem>().emitting = false;
}

void TreeBranchParticleEmit::onFrame() {
    if (!myBranchScript || myBranchScript->mask.pivot < enableThreshold) return;
    // The delay starts to count only when the pivot has reached the threshold, because the line
    // above returns until then.
    delay -= Time::delta();
    if (delay > 0) return;
    object().get<ParticleSystem>().emitting = true;
    setEnabled(false);
}

void EmergeCMask::onStart() { mask.write(object().get<Renderer>().material); }

void EmergeCMask::onFrame() {
    // The next mask starts at 95 percent of the one before, so the two fills overlap slightly.
    if (!beginlightup || (prevStar && prevStar->get<EmergeCMask>().mask.pivot < 0.95f)) return;
    mask.fill(RefillTime());
    mask.write(object().get<Renderer>().material);
}

/// A mask whose star lies three or more behind the latest on its side hurries.
float EmergeCMask::RefillTime() const {
    const Ref<Object> starTr = object().parent().findChild("TreeActiveStar");
    if (!starTr) return 2;
    const auto& star = starTr->get<TreeActiveStar>();
    const int currentNumber = star.LeftBranch ? TreeActiveStar::currentleftNumber : TreeActiveStar::currentrightNumber;
    // With 7 as the latest number, star 5 still takes 2 s but star 4 takes 0.25 s. This is asked
    // anew each frame, so a fill can speed up midway.
    return currentNumber - star.MyNumber < 3 ? 2 : 0.25f;
}

void TreeAnswersStar::onFrame() {
    auto& star = object().get<TreeActiveStar>();
    // Relies on the order of the enum: LIGHTING_UP and FINIHSED both pass.
    if (star.myState < TreeLamp::MY_STATE::LIGHTING_UP) return;
    star.TreeStarActivated = true;
    for (const auto mask : object().parent().getAllInChildren<EmergeCMask>()) mask->beginlightup = true;
    // Undoes the silence that TreeActiveStar::onStart laid on these emitters.
    for (const auto sparks : object().parent().getAllInChildren<ParticleSystem>()) sparks->emitting = true;
    setEnabled(false);
}

void BlackMystMoveUp::onFrame() {
    if (object().child("Bottom").z() >= TreeBranch::lowestPos) return;
    // Each frame closes a share of the gap that is left, about 1/120 at 60 frames a second, so the
    // rise slows as it nears the height.
    object().setZ(lerp(object().z(), TreeBranch::lowestPos, 0.5f * Time::delta()));
}

void IntentionWorldtoScreen::onStart() {
    bTr = Utility::GetBTr();
    if (!bTr) Log::warning("IntentionTarget bTr not found!");
}

void IntentionWorldtoScreen::onFrame() {
    if (!bTr || Utility::Distance2D(*bTr, object()) >= range) return;
    const Camera& camera = *Utility::cam();
    Vec3 target = camera.viewportToWorld(camera.worldToViewport(object().position()));
    target.z += Random::play.between(-randomRange, randomRange);
    target.x += Random::play.between(-randomRange, randomRange);
    CharacterManager::SetIntendedTarget(target, time, speedMin, stopRange);
    // Makes the call happen once. TreeLamp::WaitToLight also switches this off, so a light already
    // on its way no longer draws star B.
    setEnabled(false);
}

void IntentionWorldtoScreen::onDrawOutlines() { Outlines::circle(object().position(), range, gizmosColor); }

}  // namespace lirrow
