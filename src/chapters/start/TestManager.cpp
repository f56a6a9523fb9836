/*
 * Puts a new game at the chosen level. `onStart` settles the level and finds two objects by name;
 * `SetUp` then waits a frame and runs one case, which in most levels places both stars, sets the
 * shared stage and marks gates and checkpoints as passed. The steps after the switch come last
 * because they work on the stage and positions just set. `onAfterFrame` adjusts the stage for two
 * of the levels. With no level chosen, nothing happens beyond clearing the blizzard flags.
 */
#include "chapters/start/TestManager.h"

#include "chapters/light/checkpoints/Checkpoints.h"
#include "chapters/light/city/Dive.h"
#include "chapters/light/city/Finish.h"
#include "chapters/light/city/Storm.h"
#include "chapters/light/city/SubLevels.h"
#include "chapters/light/network/LightStar.h"
#include "chapters/light/network/MistGates.h"
#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/flow/LoadLevelTransition.h"
#include "core/shared_state/SnowWind.h"
#include "engine/scene/Scenes.h"

namespace lirrow {
namespace {

using Start = ChapterStart::TESTINGLEVEL;

Vec3 above(const Object& mark, float height) { return mark.position() + zAxis * height; }
Vec3 inPlayPlane(Vec3 point) { return {point.x, 0, point.z}; }

/// Star B stands on the place, and star A so far to its right.
void placePair(Vec3 place, float aOffset, CharacterManager::STAGE stage) {
    Utility::GetATr()->setPosition(place + xAxis * aOffset);
    Utility::GetBTr()->setPosition(place);
    CharacterManager::gameStage = stage;
}

void endBlizzard() {
    SnowCircles::Circle3Unlocked = true;
    SnowWind::SnowBlizzardFinished = true;
}

}  // namespace

void TestManager::onStart() {
    // Until the snow scene has loaded, the music and the save would take the last game's calm for this one's.
    SnowCircles::Circle3Unlocked = SnowWind::SnowBlizzardFinished = false;
    // The choice is copied into the shared `_TestLevel` because the music reads it there too. NONE
    // leaves the value already in it.
    if (testLevel != Start::NONE) _TestLevel = testLevel;
    if (_TestLevel == Start::NONE) return;
    Circle3Mark = getObject("Circle3Mark");
    Lv3LastSubLv = getObject("Level_3_Sunshine").get<Level3Finished>().finalSubLevel;
    start(SetUp());
}

void TestManager::onAfterFrame() {
    // Whenever stage III turns up in this start, it is moved on to IV by the end of the same
    // frame.
    if (_TestLevel == Start::V && CharacterManager::gameStage == STAGE::III) CharacterManager::gameStage = STAGE::IV;
    // The exchange lets this run a single time, so later changes of stage are not overwritten.
    if (_TestLevel == Start::Ending && !std::exchange(EndingSetup, true)) {
        CharacterManager::gameStage = STAGE::END;
        CharacterManager::Lv6Stage = CharacterManager::LV6STAGE::REVIVE;
    }
}

Routine TestManager::SetUp() {
    co_await nextFrame();
    switch (_TestLevel) {
        case Start::NONE: co_return;
        case Start::II: StartAtGateLight(); break;
        case Start::III: StartAtTopLight(); break;
        case Start::IV: StartAfterCity(); break;
        // A negative height lies below the mark: star B starts 600 under `checkPoint2`.
        case Start::V: StartBySnow(above(checkPoint2, -600), STAGE::IV); break;
        case Start::SNOW_NORESCUE: StartBySnow(checkPoint2->position(), STAGE::V); break;
        // Shares the place and stage of LAST_CIRCLE, but with the blizzard already over.
        case Start::QUIET_SNOW: endBlizzard(); [[fallthrough]];
        case Start::LAST_CIRCLE: StartBySnow(Circle3Mark->position(), STAGE::V); break;
        case Start::VI:
            StartAfterSnow(above(checkPoint3, -20), -1, STAGE::V);
            UnlockGates();
            break;
        case Start::REVIVE:
        case Start::FALL:
            StartAfterSnow(above(AsteroidMark, -100), -1, STAGE::VI);
            UnlockGates();
            break;
        case Start::Ending: StartInRevival(above(AsteroidMark, 200), 1, STAGE::VI); break;
        case Start::EndZoomOut:
            // An offset of 0 puts both stars on the same point.
            StartInRevival(above(endToFadeMark, -300), 0, STAGE::END);
            CharacterManager::endState = CharacterManager::EndState::MIRRORCROSS;
            break;
        // Moves no star and adds no scene. The music finds its credits through `_TestLevel`, not
        // through this stage.
        case Start::Credit: CharacterManager::gameStage = STAGE::END; break;
    }

    auto& pair = object().get<CharacterManager>();
    // `NewMusicManager::followCity` starts the city's music at once where this is set. III leaves
    // it alone, so there the sunrise mix brings the city in.
    if (_TestLevel != Start::III) pair.isTesting = true;
    // `startNames` is indexed by the enum's value, so the two must keep the same order.
    if (_TestLevel != Start::Credit) Log::info(format("Test Level ={}", startNames[static_cast<int>(_TestLevel)]));
    if (_TestLevel != Start::Credit && _TestLevel != Start::II) CameraManager::instance().SetUpCamera();
    CharacterManager::reachGround = true;
    pair.SetColorAndTrailImediately();
}

void TestManager::StartAtGateLight() {
    // The light's own y is dropped, so its depth does not carry the stars out of the play plane.
    placePair(inPlayPlane(gateLight->position()), 1, STAGE::II);
    gateLight->get<LightStar>().myState = LightStar::STATE::DARK;
}

void TestManager::StartAtTopLight() {
    placePair(inPlayPlane(above(topLight, -30)), 5, STAGE::II);
    EmitEnergyFlow::Emit(*Utility::GetBTr(), topLight, 135, 15, 1, 1);
    CharacterManager::upSpeed = {10, 10};
    topLight->get<LightStar>().myState = LightStar::STATE::TO_FULL;
    myst1->get<BlackGating>().isUnlocked = true;
}

void TestManager::StartAfterCity() {
    placePair(above(checkPoint1, 150), 1, STAGE::III);
    myst1->get<BlackGating>().isUnlocked = true;
    // Needs `Lv3LastSubLv` from `onStart`. Each status under it is marked, so the sub-level counts
    // as played through.
    for (const auto status : Lv3LastSubLv->getAllInChildren<Lv3SubLevelStatus>()) status->InteractionFinished = true;
    diveInGOTr->get<SubLevel3DiveIn>().setEnabled(false);
    diveInGOTr->move(yAxis * 1000);  // behind the camera
    for (const auto sprite : Lv3TreeFrontRdrs) sprite->setEnabled(false);
}

void TestManager::StartBySnow(Vec3 place, STAGE stage) {
    placePair(place, 1, stage);
    checkPoint2->get<CheckPointNew>().isActivated = true;
    UnlockGates();
}

void TestManager::StartAfterSnow(Vec3 place, float aOffset, STAGE stage) {
    placePair(place, aOffset, stage);
    Scenes::add(LevelIndex::METEOR);
    Scenes::add(LevelIndex::ENDING);
    checkPoint3->get<CheckPointNew>().isActivated = true;
    // Sets again the two flags that `onStart` cleared. Unlocking the gates is left to the caller.
    endBlizzard();
}

void TestManager::StartInRevival(Vec3 place, float aOffset, STAGE stage) {
    StartAfterSnow(place, aOffset, stage);
    // The stage alone would not do: the finale's music chooses its revival layers by `Lv6Stage`.
    CharacterManager::Lv6Stage = CharacterManager::LV6STAGE::REVIVE;
}

void TestManager::UnlockGates() const {
    myst1->get<BlackGating>().isUnlocked = true;
    myst2->get<LighteningGating>().isUnlocked = true;
}

}  // namespace lirrow
