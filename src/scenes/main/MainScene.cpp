#include "core/audio/ListenerManager.h"
#include "core/flow/GameController.h"
#include "scenes/Journey.h"
#include "scenes/World.h"
#include "scenes/city/City.h"
#include "scenes/lake/Lake.h"
#include "scenes/lights/Lights.h"
#include "scenes/main/Game.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/sound/SoundScenes.h"
#include "scenes/speeding/Cover.h"

namespace lirrow {
namespace {

void addCheckPoints(Object& root) {
    addCheckPoint(root, "CheckPoint_1", world::checkPoint1);
    addCheckPoint(root, "CheckPoint_2", world::checkPoint2);
    addCheckPoint(root, "CheckPoint_3", world::checkPoint3).selfActivating = true;
}

void streamLaterChapters(Object& root, GameController& flow) {
    flow.dynamicLoadingOn = true;
    flow.Lv5LoadingMark = root.child("Marks/Lv5LoadingMark");
    flow.lv5LoadingParentTr = addLoadingCover(root);
}

}  // namespace

void buildMain(Object& root) {
    Object& controller = addPairGame(root);
    addCheckPoints(root);
    streamLaterChapters(root, controller.get<GameController>());

    // The lake, and chapters I and II
    addLakeChapters(root);

    // Chapter III
    addCity(root);

    // Music and sound
    root.child("Main Camera").add<ListenerManager>();
    addSoundBank(root);
    addMusicDirector(root);

    // Menus and controls
    addFrontEnd(root);

    // The chapter starts
}

}  // namespace lirrow
