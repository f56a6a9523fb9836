/*
 * Builds the opening scene: a camera that fades in, a chime, drifting motes and two pages shown
 * one after the other. The first page starts by itself and names the second as its successor, so
 * the order lies in that link and not in the order of creation. A notice for unsupported devices
 * waits invisibly beside them.
 */
#include "core/audio/ListenerManager.h"
#include "core/audio/SoundAutoOff.h"
#include "core/effects/FadeEffect.h"
#include "core/save/SaveAndLoad.h"
#include "engine/render/Camera.h"
#include "menus/splash/SplashPage.h"
#include "scenes/Journey.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/menus/Widgets.h"

namespace lirrow {
namespace {

using namespace widgets;

SplashPage& addPage(Object& root, std::string_view name, Picture mark, const Words& words) {
    Object& object = root.addChild(name);
    addGlow(object, "Glow", 70, rgb(0x1c2258), {0, -1, 4});
    addSprite(object, "Mark", mark, {.at = {0, 0, 5}, .width = 21, .color = gold});
    addWorldWords(object, words, 2.6f, {0, 0, -10.5});

    return object.add<SplashPage>();
}

}  // namespace

void addSaveData(Object& root) { root.addChild("SaveData").add<SaveAndLoad>(); }

void buildSplash(Object& root) {
    addSaveData(root);
    Object& camera = addCamera(root);
    camera.get<Camera>().background = rgb(0x04040e);
    camera.add<FadeEffect>();
    // The usual slow fade from black would dim the first page.
    camera.add<Animator>().addState("Open", 1).event(0.01f, [] { FadeEffect::FadeIn(0.4f, 0); });
    camera.add<ListenerManager>();
    AudioSource& chime = addSound(root, "Chime", "sounds/splash");
    chime.playsOnEnable = true;
    chime.object().add<SoundAutoOff>();
    addMotes(root, {0, -20, 0}, 1.2f);

    SplashPage& studio = addPage(root, "Studio", "menus/studio", {"BRENMOOR", "BRENMOOR", "BRENMOOR"});
    studio.selfActivated = true;
    // The second page is not marked as self-activated; it depends on the first to start it.
    studio.nextScript = addPage(root, "Headphones", "menus/headphones", words::headphones);

    Object& notice = addWordSprite(root, "unsupported", 5, {});
    notice.add<ResolutionManager>();
    notice.add<DeviceWarning>().myRdr = notice.get<SpriteRenderer>();
    // Only the alpha is cleared: the object stays active, and `DeviceWarning` holds the renderer
    // it needs to show the notice.
    notice.get<SpriteRenderer>().color.a = 0;
}

}  // namespace lirrow
