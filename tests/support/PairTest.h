#pragma once

#include "core/pair/CharacterManager.h"
#include "support/EngineTest.h"

namespace lirrow {

/// The real pair, camera, services and marks of the journey (see `addPairGame`) in a world with nothing else.
/// Its first frame has run: star A is falling toward the lake, where star B waits.
class PairTest : public EngineTest {
protected:
    using STAGE = CharacterManager::STAGE;

    PairTest();

    /// As a chapter start does: star B at that place and star A just beside it, at rest, with the camera over them.
    void startAt(STAGE stage, Vec3 at);
    /// Puts the stars there and, until `letGo`, puts them back after each of the controller's steps.
    void pin(Vec3 aAt, Vec3 bAt);
    /// From now on star A keeps beside star B, so that the pair flies whenever it may.
    void keepTogether();
    void letGo();

    CharacterManager& pair;
    Object& starA;
    Object& starB;
    Object& camera;

private:
    class Hand;
    Hand& hand_;
};

}  // namespace lirrow
