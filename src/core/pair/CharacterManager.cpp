/*
 * Sets up the pair and runs its frame, handing each concern to methods defined elsewhere in the
 * class. `onCreate` finds the scene objects and `onStart` resets the shared state, much of it
 * static and so left over from an earlier run of the scene. Each frame begins with a snapshot of
 * distances and speed factors, on which the later steps rely. The helpers at the end serve those
 * steps.
 */
#include "core/pair/CharacterManager.h"

#include "core/Utility.h"
#include "core/camera/CameraManager.h"
#include "core/effects/EmitEnergyFlow.h"
#include "core/flow/SlowModManager.h"
#include "core/pair/TrailList.h"
#include "core/pool/PoolManager.h"
#include "core/shared_state/FrontEnd.h"
#include "core/shared_state/Lights.h"
#include "core/shared_state/SnowWind.h"
#include "engine/render/MeshRenderer.h"

namespace lirrow {
namespace {

constexpr float xDistMaxSet = 80;
constexpr float PRE_ACMOD_SET = 0.5f;
/// A reflection lies this far below its star's mirror image.
constexpr CharacterManager::PerStar<float> reflectionDrop{4.5f, 2.5f};

}  // namespace

void CharacterManager::onCreate() {
    isFromLv4 = reachGround = false;
    gameStage = STAGE::PRE;
    endZoomProcessRatio = 0;

    snowStartMark = findObject("StormStartMark");
    AsteroidMarkTr = findObject("AsteroidMark");
    deathMarkTr = findObject("DeathMark");
    Lv1BoundaryLeftTr = findObject("Lv1_LeftBoundary");
    Lv1BoundaryRightTr = findObject("Lv1_RightBoundary");
    Lv3BoundaryLeftTr = findObject("Lv3_LeftBoundary");
    Lv3BoundaryRightTr = findObject("Lv3_RightBoundary");
    Lv5BoundaryLeftTr = findObject("Lv5_LeftBoundary");
    Lv5BoundaryRightTr = findObject("Lv5_RightBoundary");

    motionBlurScript = Utility::CamTr()->get<MotionBlur>();
    cameraScript = Utility::CamTr()->get<CameraManager>();
    SetupPS4Input();

    aTr = Utility::GetATr();
    bTr = Utility::GetBTr();
    a2Tr = findObject("Char1_2");
    b2Tr = findObject("Char2_2");
    // The order must match the indices `a`, `b`, `a2` and `b2`, since `starOf` and the loops over
    // mirrors rely on a reflection lying two places after its star.
    charTr = {aTr, bTr, a2Tr, b2Tr};
    for (const int i : {a, b, a2, b2}) parts[i].ringMeshRdrs = charTr[i]->getAllInChildren<MeshRenderer>();
}

void CharacterManager::onStart() {
    Lv6Stage = LV6STAGE::PRE;
    endState = EndState::PRE;
    deathDisolveStarted = false;
    endLightenedRange = 0;
    // No height lies below minus infinity, so nothing is lifted until a check point has been set.
    checkPointZPos = -infinity;

    upDist = upDistSet;
    xDistMax = xDistMaxSet;
    xSpeed = {};
    upSpeed = {-aFallSpeedMax, 0};
    playerVerticalState = PlayerVerticalState::FALL;
    intentionTimer = {};

    TrailList::Initialize();
    isInMyst = reviveATrHit = false;
    isHit = hitInitiate = hitForceEnd = isBoosting = {};
    speedingBoostSp = speedingTrailBoostSp = {};
    playerReviveHitSpeed = 0;
    haloTr = {aTr->child("Halo"), bTr->child("Halo")};

    // Relies on `onCreate` having filled `charTr` and the ring lists.
    BrightnessSetUp();
    colorSet.fill(cyan);
    endBurningBrightnessMod = controlBrightnessMod = 1;
}

void CharacterManager::onFrame() {
    // Must come first, as it refreshes the differences and factors for this frame. The reflections
    // follow after the movement, so they mirror the stars' new positions.
    VariableUpdate();
    StageManager();
    cameraScript->CameraUpdate();
    MovementManager();
    ExpressionManager();
    InteractionManager();
    ReflectionMove();
    SnowLevelParticleChange();
}

void CharacterManager::VariableUpdate() {
    aSpeed = velocity(a).length();
    bSpeed = velocity(b).length();

    const float lakeInSightBelow = stageMark[ItoII]->z();
    // Rising past the mark hides the lake's reflections. Sinking below it brings them back only up
    // to stage II, so a later fall does not.
    if (bTr->z() > lakeInSightBelow) showReflection = false;
    if (bTr->z() < lakeInSightBelow && gameStage <= STAGE::II) showReflection = true;
    twoPlayerMod = forcedTwoPlayerMod || TitleChoice::twoPlayerMode;

    xDiff = aTr->x() - bTr->x();
    xDist = std::abs(xDiff);
    zDiff = aTr->z() - bTr->z();
    zDist = std::abs(zDiff);
    zPosMid = (aTr->z() + bTr->z()) / 2;
    xSpeedDif = xSpeed[a] - xSpeed[b];

    // Only star A is slowed before the journey begins; star B's factor leaves this out.
    const float preAcMod = gameStage == STAGE::PRE ? PRE_ACMOD_SET : 1;
    xSpeedDeltaMod[a] = aHitSpeedMod * endAcMod * speedingHorizontalMod * preAcMod * SlowModManager::acMod;
    xSpeedDeltaMod[b] = bHitSpeedMod * endAcMod * speedingHorizontalMod * SlowModManager::acMod;
    bUpSpeedMaxMod = endUpSpeedMaxMod * lv6ReviveSpeedMaxMod * SlowModManager::upSpMod;
    // From STRAIGHTUP on, star B's sideways cap is zero.
    bSpeedMaxMod = endState >= EndState::STRAIGHTUP ? 0 : SlowModManager::acMod;
    // Scales from the constant, not from the last value, so the tether cannot shrink step by step:
    // a factor of 0.5 always gives 40.
    xDistMax = speedingHorizontalMod * xDistMaxSet;
    upDistMod = gameStage == STAGE::V ? SnowWind::upDistMod : 1;
}

void CharacterManager::MovementManager() {
    PlayerMove();
    AIStateManager();
    PlayerVerticalStateManager();
    UpDistManager();
    ZDiffSetManager();
    if (isTesting) elevateCount = 1000;
    if (gameStage == STAGE::END) EndStateManager();
    // Tested after the ending's step, so a change to LIGHTENED made there stops the stars in the
    // same frame. Their speeds are kept, only not applied.
    if (isSkyLit()) return;
    for (const int i : {a, b}) charTr[i]->move(velocity(i) * Time::delta());
}

void CharacterManager::ReflectionMove() {
    for (const int i : {a2, b2}) {
        const Vec3 star = charTr[starOf(i)]->position();
        // Mirrors the height about zero and lowers it by the star's drop: star A at 10 puts its
        // reflection at -14.5. Placing it before activation avoids a frame at an old position.
        if (showReflection) charTr[i]->setPosition({star.x, star.y, -reflectionDrop[starOf(i)] - star.z});
        if (charTr[i]->isActive() != showReflection) charTr[i]->setActive(showReflection);
    }
}

bool CharacterManager::Elevating() const {
    // The revival replaces closeness only; a faint or a hit still grounds the pair. The ending and
    // the death below override all of these.
    const bool together = IsCloseEnoughToFly() || Lv6Stage == LV6STAGE::REVIVE;
    if (together && !isFaint && !isHit[a] && !isHit[b]) return true;
    return gameStage == STAGE::END || Lv6Stage == LV6STAGE::DEATH;
}

// Tests a square, not a circle: with `upDist` at 20, stars 19 apart on both axes fly, while 20 on
// either axis is too far.
bool CharacterManager::IsCloseEnoughToFly() const { return xDist < upDist && zDist < upDist; }

void CharacterManager::passEnergy(int from, int to) const {
    // Steps by two to reach the reflections: 0 to 1 is followed by 2 to 3. While they are hidden,
    // the loop runs once.
    for (int mirror = 0; mirror < shownCount(); mirror += 2) {
        EmitEnergyFlow::Emit(*charTr[from + mirror], *charTr[to + mirror], 135, 15, 1, 1);
    }
}

void CharacterManager::layRipple(Vec3 position) {
    const auto lake = LakeRipples::findInstance();
    // Scenes without a lake simply get no ripple.
    if (!lake) return;
    PoolManager::instance().ReuseObject(lake->waveTriplePrefab, position, lake->waveTriplePrefab.rotation());
}

void CharacterManager::Approach(float& value, float target, float approachSpeed) {
    Utility::Approach(value, target, approachSpeed);
}

void CharacterManager::LimitValue(float& value, float min, float max, float lerpRate) {
    // Clamps a copy and eases the real value toward it, so 50 with bounds 0 and 40 drifts toward
    // 40 over repeated calls, while a value within bounds is its own target.
    float nearestAllowed = value;
    Utility::LimitValue(nearestAllowed, min, max);
    Utility::LerpApproach(value, nearestAllowed, lerpRate);
}

}  // namespace lirrow
