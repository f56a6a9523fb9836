/*
 * Resets the game's state for the credits, fits them to the screen and switches their pages on one
 * after another, as each page's animation calls NextPage.
 */
#include "chapters/late/credits/CreditPages.h"

#include "core/Utility.h"
#include "core/flow/GameController.h"
#include "core/flow/LoadLevelTransition.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Application.h"

namespace lirrow {

void CreditSceneManager::onStart() {
    Scenes::add(LevelIndex::ENDING);
    GameController::isInGame = false;
    Application::host().keepScreenAwake(true);
    Time::setScale(1);
    TitleChoice::gameStarted = false;
}

void CreditScreenAdaption::onStart() {
    const float ratio = Utility::widthRatioComparedToIphone5();
    creditContentTr->setLocalScale({ratio, ratio, 1});
    // A ratio of 0.8 moves the camera by 80; at 1 it stays at the origin.
    cameraTr->setLocalPosition({(1 - ratio) * 400, 0, 0});
}

void CreditPageManager::onCreate() {
    if (!showThank) ThanksAnimator->object().setActive(false);
    (showThank ? ThanksAnimator : TitleAnimator)->setEnabled(true);
}

void CreditPageManager::NextPage() {
    // Past the last page the count still grows, and a further call just logs.
    if (++page < std::ssize(pageAnimators)) {
        pageAnimators[page]->setEnabled(true);
    } else {
        Log::info("Credit Finished");
    }
}

}  // namespace lirrow
