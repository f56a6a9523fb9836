#include "chapters/light/checkpoints/Checkpoints.h"
#include "core/audio/ListenerManager.h"
#include "core/flow/GameController.h"
#include "scenes/Journey.h"
#include "scenes/World.h"
#include "scenes/main/Game.h"
#include "scenes/menus/MenuScenes.h"
#include "scenes/sound/SoundScenes.h"
#include "scenes/speeding/Cover.h"

namespace lirrow {
namespace {

CheckPointNew& checkPointAt(Object& root, std::string_view name, float z) {
    return root.addChild(name, {world::centreX, 0, z}).add<CheckPointNew>();
}

void addCheckPoints(Object& root) {
    checkPointAt(root, "CheckPoint_1", world::checkPoint1);
    checkPointAt(root, "CheckPoint_2", world::checkPoint2);
    checkPointAt(root, "CheckPoint_3", world::checkPoint3).selfActivating = true;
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

    // Chapter III

    // Music and sound
    root.child("Main Camera").add<ListenerManager>();
    addSoundBank(root);
    addMusicDirector(root);

    // Menus and controls
    addFrontEnd(root);

    // The chapter starts
}

}  // namespace lirrow
