/*
 * Assembles the whole journey under one root. buildMain lays down the pair's game first, and the
 * check points, vignette, lake, city, sound and menus follow on top of it. Later steps find the
 * camera, the marks and the check points by name or path, so those have to exist by then. The lake
 * and the city hand back their parts, which are kept until addChapterStarts wires them into the
 * controller's TestManager.
 */
#include "chapters/late/credits/CreditFlight.h"
#include "chapters/start/TestManager.h"
#include "core/audio/ListenerManager.h"
#include "core/flow/GameController.h"
#include "core/scenery/Overlays.h"
#include "scenes/Journey.h"
#include "scenes/World.h"
#include "scenes/city/City.h"
#include "scenes/kit/Kit.h"
#include "scenes/lake/Lake.h"
#include "scenes/lights/Lights.h"
#include "scenes/main/Game.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/sound/SoundScenes.h"
#include "scenes/speeding/Speeding.h"

namespace lirrow {
namespace {

void addCheckPoints(Object& root) {
    addCheckPoint(root, "CheckPoint_1", world::checkPoint1);
    addCheckPoint(root, "CheckPoint_2", world::checkPoint2);
    addCheckPoint(root, "CheckPoint_3", world::checkPoint3).selfActivating = true;
}

void streamLaterChapters(Object& root, GameController& flow) {
    addSpeedingSky(root);
    flow.dynamicLoadingOn = true;
    // The path is looked up at once, so the marks must already lie under the root; addPairGame has
    // made them by now.
    flow.Lv5LoadingMark = root.child("Marks/Lv5LoadingMark");
    flow.lv5LoadingParentTr = addLoadingCover(root);
}

void addChapterStarts(Object& controller, const LakeParts& lake, const CityParts& city) {
    auto& starts = controller.add<TestManager>();
    // These five are found by name, so addCheckPoints and the marks must come earlier. The rest
    // arrives as references from the lake and the city.
    starts.checkPoint1 = getObject("CheckPoint_1");
    starts.checkPoint2 = getObject("CheckPoint_2");
    starts.checkPoint3 = getObject("CheckPoint_3");
    starts.AsteroidMark = getObject("AsteroidMark");
    starts.endToFadeMark = getObject("EndToFadeMark");
    starts.myst1 = lake.mist;
    starts.gateLight = lake.gateLight;
    starts.topLight = lake.topLight;
    starts.myst2 = city.stormGate;
    starts.diveInGOTr = city.dive;
    starts.Lv3TreeFrontRdrs = city.treeFront;
}

/// It closes in round the pair in the blizzard and the fall. Wide enough for a screen of 21 by 9.
void addVignette(Object& camera) {
    Object& vignette = camera.addChild("Vignette", {0, 0, 1});
    attachSprite(vignette, "common/vignette",
                 {.width = 2.8f, .height = 1.4f, .layer = SortingLayer::Foreground, .order = 900});
    auto& focus = vignette.add<VisionFocus>();
    focus.snowColor = rgb(0x141e30);
    focus.meteorColor = rgb(0x05020f);
}

}  // namespace

void buildMain(Object& root) {
    Object& controller = addPairGame(root);
    addCheckPoints(root);
    addVignette(root.child("Main Camera"));
    streamLaterChapters(root, controller.get<GameController>());

    // The lake, and chapters I and II
    const LakeParts lake = addLakeChapters(root);

    // Chapter III
    const CityParts city = addCity(root);

    // Music and sound
    root.child("Main Camera").add<ListenerManager>();
    addSoundBank(root);
    addMusicDirector(root);

    // Menus and controls
    addFrontEnd(root);

    // This waits for both chapters, because it needs the parts that each of them returned.
    addChapterStarts(controller, lake, city);
    controller.add<CreditParticle>();
}

}  // namespace lirrow
