/*
 * Runs scenery that depends on whether the ending is played or shown under the title, and scenery
 * that keeps up with the camera. `InGamePiece::onStart` is the gate for the first kind: it either
 * calls `setUp` or disables the behaviour, so an `onFrame` behind it can rely on what `setUp`
 * looked up.
 */
#include "chapters/late/ending/EndingScenery.h"

#include "core/Utility.h"
#include "core/flow/GameController.h"
#include "core/pair/CharacterManager.h"
#include "core/shared_state/FrontEnd.h"
#include "engine/render/Screen.h"

namespace lirrow {

void InGamePiece::onStart() { GameController::isInGame ? setUp() : setEnabled(false); }

void EndingAnimationStart::onStart() {
    myAnimator = object().get<Animator>();
    myAnimator->setBool("IsEnding", GameController::isInGame);
}

void EndingAnimationStart::onFrame() {
    const bool inGame = GameController::isInGame;
    if (inGame && CharacterManager::endState != CharacterManager::EndState::LIGHTENED) return;
    myAnimator->setBool("IsEnding", inGame);
    myAnimator->setEnabled(true);
    // Outside the game the animator already runs, but this behaviour stays on to wait for the
    // title's choice, which it passes on as "started" before it switches off.
    if (!inGame && !TitleChoice::gameStarted) return;
    if (!inGame) myAnimator->setBool("started", true);
    setEnabled(false);
}

void EndEnergyPillarPositioning::setUp() {
    bottomPosTr = getObject("SnowPillarTop");
    topPosTr = getObject("EndTowerBottom");
}

void EndEnergyPillarPositioning::Positioning() {
    // With towers at 1,000 and 2,000 and an offset of 200, the way runs from 1,200 to 1,800, and a
    // camera at 1,500 is halfway.
    const float climbed = progress(bottomPosTr->z() + offSet, topPosTr->z() - offSet, Utility::CamTr()->z());
    const Vec3 pos = lerp(bottomPosTr->position(), topPosTr->position(), climbed);
    object().setPosition({pos.x, pos.y, object().z()});
}

void BackgroundFollow::setUp() {
    leftTr = getObject("EndTower_Left");
    rightTr = getObject("EndTower_Right");
}

void BackgroundFollow::onFrame() {
    const float cameraX = Utility::CamTr()->x();
    // The difference is zero while the camera is between the edges. With the right edge at 50 and
    // the camera at 53 the object moves by 3, and the edges, being its children, go with it.
    object().move(xAxis * (cameraX - clamp(cameraX, leftTr->x(), rightTr->x())));
}

void TopNebulaLocator::onFrame() {
    const Camera& cam = *Utility::cam();
    // The row shifts by at most one tile a frame to either side. It has to be wider than the
    // screen, or the two tests would undo each other.
    if (cam.worldToScreen(leftEdgePos).x > 0) leftEdgePos.x -= individualNebulaWidth;
    if (cam.worldToScreen(rightEdgePos()).x < Screen::width()) leftEdgePos.x += individualNebulaWidth;
}

void SpeedLineParticleControl::onFrame() {
    for (const auto lines : speedLinePars) {
        lines->emitting = enable;
        if (enable) lines->rate = emissionRate;
    }
}

}  // namespace lirrow
