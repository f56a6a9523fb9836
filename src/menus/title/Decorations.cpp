/*
 * Moves and fades the title's decorations, each class on its own through onFrame. The logo adds a
 * coroutine that changes the alpha which onFrame draws, and the black mask alone follows the state
 * of iOSMenuManager.
 */
#include "menus/title/Decorations.h"

#include "core/Utility.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextRenderer.h"
#include "menus/title/iOSMenuManager.h"

namespace lirrow {

void BrenmoorCheatCodeLogo::onFrame() {
    auto& myRdr = object().get<SpriteRenderer>();
    myRdr.color.a = alpha;
    object().getInChildren<TextRenderer>().style.color = myRdr.color;
}

Routine BrenmoorCheatCodeLogo::Showing() {
    // Rises for 0.5 / 0.1 = 5 seconds, holds for 3 and falls for 0.5 / 0.025 = 20.
    for (; alpha < fullAlpha; alpha += riseSpeed * Time::delta()) co_await nextFrame();
    co_await seconds(holdTime);
    for (; alpha > 0; alpha -= fallSpeed * Time::delta()) co_await nextFrame();
}

void CamFollowStarFall::onFrame() {
    if (!starTr) return;
    const Vec3 here = object().position();
    object().setPosition(slerp(here, {here.x, here.y, starTr->z()}, lerpRate * Time::delta()));
}

void Rayline::onFrame() {
    const Vec3 end = object().position(), pivot = object().parent().position();
    // With the parent at 0 and the object at 1, the line runs from -2 to 1.
    object().get<LineRenderer>().points = {pivot - 2 * (end - pivot), end};
}

void TitleBlackMask::onFrame() {
    if (iOSMenuManager::instance().gameStarted) {
        Utility::Approach(alpha, 0, SPEED);
        // Needs Approach to land exactly on 0, or the mask would stay.
        if (alpha == 0) object().destroy();
    } else {
        const bool onCover = iOSMenuManager::IsOn(iOSMenuManager::PAGE::COVER);
        // An original alpha of 0.8 gives 0.4 on the cover and 0.8 on the other pages.
        Utility::Approach(alpha, originAlpha * (onCover ? COVER_ALPHA_MOD : 1), SPEED_PAGE);
    }
    Utility::SetAlpha(myIMG, alpha);
}

void MenuMeteor::onFrame() {
    if (!startfall) startfall = Random::looks.value() <= Time::delta();
    if (!startfall) return;

    Acspeed += Time::delta() / 3;
    object().setLocalPosition(object().localPosition() - Vec3{direction, 0, 1} * Acspeed);
    if (object().localPosition().z < floorZ) Restart();
}

void MenuMeteor::Restart() {
    object().setLocalPosition({Random::looks.whole(-30, 30), object().localPosition().y, Random::looks.whole(10, 20)});
    Acspeed = 0;
    direction = Random::looks.between(-1, 1);
    startfall = false;
    // Without this the trail would draw a streak from the floor to the new starting point.
    if (const auto trail = object().find<TrailRenderer>()) trail->clear();
}

}  // namespace lirrow
