/*
 * Leads on from the start screens. `ORVStart` waits for a fresh key press, then fades picture and
 * music while the title scene loads held back. The two uGUI classes instead activate the
 * `TitleScreenManager` on the object named "Manager", which the scene must contain.
 */
#include "menus/fronts/StartScreens.h"

#include "core/Utility.h"
#include "core/effects/FadeEffect.h"
#include "core/flow/LoadLevelTransition.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "menus/title/TitleScreenManager.h"

namespace lirrow {
namespace {

void activateTitle() { getObject("Manager").get<TitleScreenManager>().Activate(); }

}  // namespace

void lowerMusic(AudioSource& music) {
    // Volume lost per second: going from 1 to 0 takes about 0.83 s, well within `fadeTime`.
    constexpr float speed = 1.2f;
    music.setVolume(music.volume() - speed * Time::delta());
}

Routine fadeMusic(Ref<AudioSource> music) {
    for (; music->volume() > 0; lowerMusic(music)) co_await nextFrame();
}

void ORVStart::onStart() {
    Application::host().showCursor(false);
    Time::setScale(1);
    music = Utility::CamTr()->get<AudioSource>();
    Scenes::releaseUnusedAssets();
}

void ORVStart::onFrame() {
    // This stays set once reached. A key still held from before the screen opened starts nothing
    // until it is let go.
    if (!Input::anyHeld() && Input::touches().empty()) canStarted = true;
    if (canStarted && !isActivated && Input::anyHeld()) Activate();
    if (!isActivated) return;

    timer -= Time::delta();
    if (timer <= 0) load.release();
}

void ORVStart::Activate() {
    if (startInstantly) return LoadLevelTransition::LoadLevel(LevelIndex::MAIN_GAME);
    isActivated = true;
    FadeEffect::FadeOut(fadeTime, 0);
    start(fadeMusic(music));
    load = Scenes::loadAsync(LevelIndex::TITLE_SCREEN, /*heldBack=*/true);
}

void uGUI_Start::onStart() { object().get<Button>().interactable = false; }

void uGUI_Start::onFrame() {
    Utility::Approach(timer, 0, 1);
    object().get<Image>().color = white.withAlpha(1 - timer);
    // `canTouch` lets this happen just once; otherwise the next frame would undo the lock that
    // `StartTheGame` puts on the button.
    if (!canTouch && timer <= 0 && Input::touches().empty()) object().get<Button>().interactable = canTouch = true;
}

void uGUI_Start::StartTheGame() {
    activateTitle();
    object().get<Button>().interactable = false;
    object().parent().setActive(false);
}

void uGUI_ControlScheme::onFrame() {
    // `called` changes only when the toggle is on, so `OnToggleOn` runs a single time.
    if (object().get<Toggle>().isOn && !std::exchange(called, true)) OnToggleOn();
}

void uGUI_ControlScheme::OnToggleOn() {
    const Object& menuParent = object().parent().parent().parent();
    // Locks all the menu's toggles, so the scheme cannot change after the choice.
    for (Toggle& toggle : menuParent.getAllInChildren<Toggle>()) toggle.interactable = false;
    CharacterManager::iOSControlScheme = controlScheme;
    activateTitle();
}

}  // namespace lirrow
