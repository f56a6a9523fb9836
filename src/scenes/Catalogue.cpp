/*
 * Registers each scene's name with the function that builds it, and tells which scene indices can
 * be opened by themselves. The journey is defined before the side scenes, because a scene's index
 * follows from the order of definition and `LevelIndex` counts on it. The names matter too: some
 * scenes are asked for by name from elsewhere.
 */
#include "scenes/Catalogue.h"

#include "core/flow/LoadLevelTransition.h"
#include "engine/scene/Scenes.h"
#include "scenes/Journey.h"
#include "scenes/city/City.h"
#include "scenes/early/EarlyScenes.h"
#include "scenes/ending/EarlierEndings.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/scenery/SceneryScene.h"
#include "scenes/snow/Snow.h"

namespace lirrow {
namespace {

// A camera that carries the loading behaviour is the whole scene.
void buildTransition(Object& root) { addCamera(root).add<LoadLevelTransition>(); }

void defineJourney() {
    // Keep these nine in step with `LevelIndex`: a scene put in between would shift the ones after
    // it, and `opensAlone` would judge the wrong ones.
    Scenes::define("splash", buildSplash);
    Scenes::define("title", buildTitle);
    Scenes::define("main", buildMain);
    Scenes::define("speeding", buildSpeeding);
    Scenes::define("snow", buildSnow);
    Scenes::define("meteor", buildMeteors);
    Scenes::define("ending", buildEnding);
    Scenes::define("credits", buildCredits);
    Scenes::define("transition", buildTransition);
}

// Being defined after the journey, these can grow in number without moving its indices.
void defineSideScenes() {
    // Other ways into the game
    Scenes::define("one-tap-title", buildOneTapTitle);
    Scenes::define("keyboard-title", buildKeyboardTitle);
    Scenes::define("canvas-title", buildCanvasTitle);
    Scenes::define("drop-down-title", buildDropDownTitle);
    Scenes::define("Start", buildShowFloor);  // the name that `Ending` asks for
    // Each of these two titles leads to the scene after it.
    Scenes::define("second-title", buildSecondTitle);
    Scenes::define("earlier-hud", buildEarlierHud);
    Scenes::define("third-title", buildThirdTitle);
    Scenes::define("earlier-exits", buildEarlierExits);

    // Pieces of the light chapters
    Scenes::define("light-towers", buildLightTowers);

    // Pieces of the late chapters
    Scenes::define("old-snow", snow::buildOldSnow);
    Scenes::define("earlier-ending", buildEarlierEnding);
    Scenes::define("flown-credits", buildFlownCredits);

    // Earlier controllers and prototypes
    Scenes::define("first-flight", early::buildFirstFlight);
    Scenes::define("rooftops", early::buildRooftops);
    Scenes::define("dim-lights", early::buildDimLights);
    Scenes::define("meteor-night", early::buildMeteorNight);
    Scenes::define("slow-dance", early::buildSlowDance);
    Scenes::define("caught-stars", early::buildCaughtStars);
    Scenes::define("TutorialTest", early::buildLesson);  // the name that `Tutorial` asks for
    Scenes::define("edge-of-night", early::buildEdgeOfNight);
    Scenes::define("constellations", early::buildConstellations);
    Scenes::define("keepsake", early::buildKeepsake);
    Scenes::define("meteor-title", early::buildMeteorTitle);
    Scenes::define("storm-gates", early::buildStormGates);

    // Scenery and developer tests
    Scenes::define("scenery", buildScenery);
    Scenes::define("workbench", early::buildWorkbench);
}

}  // namespace

void defineScenes() {
    defineJourney();
    defineSideScenes();
}

bool opensAlone(int sceneIndex) {
    // Both ends belong to the range, which in the order above covers speeding, snow, meteor and
    // ending. The credits come right after it and do open alone, and so do the side scenes, whose
    // indices lie past the transition's.
    const bool streamed = sceneIndex >= LevelIndex::SPEEDING && sceneIndex <= LevelIndex::ENDING;
    return !streamed && sceneIndex != LevelIndex::TRANSITION;
}

}  // namespace lirrow
