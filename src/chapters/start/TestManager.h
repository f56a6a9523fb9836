#pragma once

#include "core/pair/CharacterManager.h"
#include "core/shared_state/FrontEnd.h"

namespace lirrow {

class SpriteRenderer;

/// Begins the game at the chosen chapter start: places the pair there, and marks what lies before it as done.
/// It sits beside the `CharacterManager`.
class TestManager : public Behaviour, public ChapterStart {
public:
    TESTINGLEVEL testLevel = TESTINGLEVEL::NONE;  ///< overrides the title's choice

    Ref<Object> checkPoint1, checkPoint2, checkPoint3;
    Ref<Object> myst1, myst2;  ///< the mist's gate and the storm's
    Ref<Object> gateLight, topLight;
    Ref<Object> diveInGOTr;
    Ref<Object> AsteroidMark, endToFadeMark;
    std::vector<Ref<SpriteRenderer>> Lv3TreeFrontRdrs;

private:
    using STAGE = CharacterManager::STAGE;

    void onStart() override;
    void onAfterFrame() override;
    Routine SetUp();

    void StartAtGateLight();
    void StartAtTopLight();
    void StartAfterCity();
    void StartBySnow(Vec3 place, STAGE stage);
    void StartAfterSnow(Vec3 place, float aOffset, STAGE stage);
    void StartInRevival(Vec3 place, float aOffset, STAGE stage);
    void UnlockGates() const;

    Ref<Object> Lv3LastSubLv, Circle3Mark;
    bool EndingSetup = false;
};

}  // namespace lirrow
