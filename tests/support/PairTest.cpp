/*
 * Builds the real pair in the empty scene and gives tests a grip on the two stars. A small
 * behaviour on the controller's object runs one stored function each frame; pin and keepTogether
 * each replace that function, so the later call wins, and letGo clears it.
 */
#include "support/PairTest.h"

#include "core/camera/CameraManager.h"
#include "scenes/main/Game.h"

namespace lirrow {

/// Acts right after the pair's controller, and so before whatever a test adds.
class PairTest::Hand : public Behaviour {
public:
    std::function<void()> act;

private:
    void onFrame() override {
        if (act) act();
    }
};

// The order of the members matters: the pair game has to exist before its children are looked up
// by name.
PairTest::PairTest()
    : pair(addPairGame(root()).get<CharacterManager>()),
      starA(root().child("Char1")),
      starB(root().child("Char2")),
      camera(root().child("Main Camera")),
      hand_(pair.object().add<Hand>()) {
    run();
}

void PairTest::startAt(STAGE stage, Vec3 at) {
    starA.setPosition(at + xAxis);
    starB.setPosition(at);
    CharacterManager::gameStage = stage;
    CharacterManager::reachGround = true;
    // The speeds are static and would otherwise carry the earlier motion into the new place.
    CharacterManager::xSpeed = CharacterManager::upSpeed = {};
    CameraManager::instance().SetUpCamera();
    pair.SetColorAndTrailImediately();
}

void PairTest::pin(Vec3 aAt, Vec3 bAt) {
    hand_.act = [=, this] {
        starA.setPosition(aAt);
        starB.setPosition(bAt);
    };
    // Called at once as well, so that the places hold even before the next frame.
    hand_.act();
}

void PairTest::keepTogether() {
    hand_.act = [this] {
        starA.setX(starB.x() + 3);
        CharacterManager::xSpeed = {};
    };
}

void PairTest::letGo() { hand_.act = nullptr; }

}  // namespace lirrow
