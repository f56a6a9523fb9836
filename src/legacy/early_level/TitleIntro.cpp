/*
 * A meteor's fall drives the whole title: the first key sets the static `GameBegin`, and from then
 * on the meteor's height decides when the view whitens, blackens and falls silent. The camera and
 * the second meteor wait for the same flag, while the other pieces watch only a height or nothing
 * at all. When the black is complete, the main game is loaded.
 */
#include "legacy/early_level/TitleIntro.h"

#include "core/Utility.h"
#include "core/audio/Fades.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/shared_state/EarlyGame.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Find.h"
#include "engine/system/Application.h"

namespace lirrow {
namespace {

// The meteor's heights
constexpr float planeSinksBelow = -1, comesForwardBelow = -15, whiteBelow = -20, blackBelow = -30, hushBelow = -40;

constexpr float gravity = 2, fadeTime = 6;

}  // namespace

void GameStart::onStart() {
    // The flag is static and outlives the scene, so without this a second visit to the title would
    // start in mid-fall.
    GameBegin = false;
    title1 = findObject("Title");
    title2 = findObject("Title2");
    credits = findObject("Credits");
}

void GameStart::onFixedStep() {
    Application::host().showCursor(false);
    if (Input::anyWentDown() && !GameBegin) begin();
    // The fall covers about t squared units in t seconds, so 30 units take some 5.5 seconds.
    if (GameBegin) fallspeed -= gravity * Time::delta();
    if (copy2) Xspeed += Time::delta() / 400;
    object().move({Xspeed, 0, fallspeed * Time::delta()});
    if (object().z() < hushBelow) hush();
}

void GameStart::begin() {
    // The notice sets the size and alignment of the same `starFont` whenever it is drawn, so it
    // has to stop before the values below can last.
    display2P = false;
    starFont.size = 40;
    starFont.align = Align::Top;
    GameBegin = true;
    for (const auto title : {title1, title2, credits}) title->get<Renderer>().setEnabled(false);
}

void GameStart::hush() {
    fadeDown(object().get<AudioSource>(), 0, 40);
    fadeDown(Utility::CamTr()->get<AudioSource>(), 0, 10);
}

void GameStart::onDrawScreen() {
    if (display2P && Global::TwoPlayer) drawTwoPlayerNotice();
    if (object().z() < whiteBelow && alphaWhite <= 1) {
        alphaWhite += 0.5f * Time::delta();
        starFont.color = white.withAlpha(alphaWhite);
    }
    if (object().z() < blackBelow) {
        alphaFadeValue += clamp01(Time::delta() / fadeTime);
        Screen::drawPicture(Screen::whole(), Black, white * alphaFadeValue);
    }
    if (alphaFadeValue >= 1) LoadLevelTransition::LoadLevel(LevelIndex::MAIN_GAME);
}

void GameStart::drawTwoPlayerNotice() {
    starFont.color = white;
    starFont.size = 20;
    starFont.align = Align::TopLeft;
    Screen::drawText({0, 10, 1000, 1000}, "Two-Player Mode Unlocked", starFont);
}

void FollowStar::onStart() { myfallstar = findObject("fallingLirrowMeteor"); }

void FollowStar::onFrame() {
    if (!GameStart::GameBegin) return;
    zoomIn();
    // The share of the gap closed each frame grows from 0 to 1 in about 800 frames.
    if (increment <= 1) increment += 0.00125f;
    float target = myfallstar->x();
    if (myfallstar->get<GameStart>().copy2) target = (target + getObject("LirrowMeteor(Clone)").x()) / 2;
    object().setPosition({lerp(object().x(), target, increment), 1, myfallstar->z()});
}

void FollowStar::zoomIn() {
    constexpr float closest = 2;
    float& size = Utility::cam()->orthographicSize;
    if (size <= closest) return;
    // The zoom starts at 0.1 a frame and would need 80 seconds to slow to nothing, so `closest`
    // normally ends it: from size 10 that takes about 80 frames.
    if (sizeshrink > 0) sizeshrink -= Time::delta() / 800;
    size -= sizeshrink;
}

void FinalMenuMeteor::onFrame() {
    if (GameStart::GameBegin) {
        fallspeed -= 0.0004f;
        object().move(zAxis * fallspeed);
    }
    if (myChar->z() < comesForwardBelow) object().setY(0);
}

void FallingStar::onFrame() {
    fallspeed -= 0.0005f;
    object().move(zAxis * fallspeed);
}

void Planefollow::onFrame() {
    if (mychar->z() < planeSinksBelow) object().move(zAxis * -0.1f);
}

}  // namespace lirrow
